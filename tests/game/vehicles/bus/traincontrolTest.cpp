/*
 * Tests the train by calling its button methods and by placing tagged colliders just ahead of it,
 * then checks speed, mover, sound and game state. The train keeps its own speed step: ok changes
 * it at once, passes it to the mover and repeats every 10 s. Each frame it refreshes the readout
 * and sound and, in levels 5 and 8, looks ahead for the station, the end of the line, patches and
 * signs. Tests that need a moving train call ok; those that place it with standAt rely on the
 * mover being left off.
 */
#include <memory>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/packages/path/PathMover.h"
#include "engine/packages/path/SplinePath.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "support/VehicleEndFixture.h"
#include "game/vehicles/bus/traincontrol.h"

namespace bus_test {
namespace {

constexpr float kPhysics = 0.02f;

// The train on a line along -x from the origin, with its throttle, label,
// engine sound, six `partic` objects and three control objects.
struct TrainLine : levelflow_test::VehicleEnd {
    // The component under test; its `speed` is separate from the mover's speed, and several tests
    // depend on the two differing.
    game::traincontrol* train = nullptr;
    eng::PathMover* mover = nullptr;
    eng::Slider* throttle = nullptr;
    eng::Text* label = nullptr;
    eng::AudioSource* engine = nullptr;

    // Sets the level first and runs one frame last, so the train's start finds the level and all
    // scene references in place.
    void build(int level) {
        gm().i_CurrentLevel = level;
        auto* line = w->createObject("Line")->addComponent<eng::SplinePath>();
        line->points = {{0, 0, 0}, {-900, 0, 0}};
        mover = player->addComponent<eng::PathMover>();
        mover->path = line;
        mover->speed = 0.0f;
        mover->orientToPath = false;
        // Left off so that tests can tell which calls switch it on, and so that a train given a
        // speed by standAt stays where it was put.
        mover->setEnabled(false);
        engine = player->addComponent<eng::AudioSource>();
        engine->clip = std::make_shared<eng::AudioClip>(eng::AudioClip{"engine", 5.0f, {}});
        engine->loop = true;
        // With no sound of its own at the start, isPlaying shows what the train did.
        engine->playOnAwake = false;
        train = player->addComponent<game::traincontrol>();
        throttle = w->createObject("Throttle")->addComponent<eng::Slider>();
        train->slider = throttle;
        label = w->createObject("SpeedLabel")->addComponent<eng::Text>();
        train->sp = label->gameObject();
        train->partic = groups(6);
        // Entries 3 and 4 are the track notices, shown and hidden by scale and not by their active
        // flag.
        for (int k : {3, 4}) train->partic[k]->transform().setLocalScale({0, 0, 0});
        train->controls = groups(3);
        train->controls[2]->setActive(false);
        steps(1);
    }
    void steps(int n) {
        for (int k = 0; k < n; ++k) w->frame(kPhysics);
    }
    // Adding a half rounds to the nearest step, so 9.9 s becomes 495 steps even if the division
    // comes out slightly low.
    void seconds(float s) { steps(static_cast<int>(s / kPhysics + 0.5f)); }
    bool listenerPaused() const { return w->service<eng::Audio>().listenerPaused(); }

    // A collider ahead of the train's nose at `x` (the train stands at `at`).
    eng::GameObject* ahead(const char* name, const char* tag, float x) {
        eng::Collider& c = thing(name, tag);
        // As a trigger it can be seen by the train without standing in its way as a solid body.
        c.isTrigger = true;
        c.gameObject()->transform().setPosition({x, 0.0f, 0.0f});
        return c.gameObject();
    }
    // The train standing still at x with a given speed step.
    // The level-5 look-out point, on the line at x.
    void pointAAt(float x) { w->createObject("PointA")->transform().setPosition({x, 0.0f, 0.0f}); }
    // Writes the train's speed step and not the mover's speed, so the readout and sound act as if
    // it were moving while the position holds.
    void standAt(float x, float speed) {
        player->transform().setPosition({x, 0.0f, 0.0f});
        train->speed = speed;
    }
};

// ---- Throttle steps ----

TEST_F(TrainLine, ThrottleZones) {
    struct Case {
        int level;
        float throttle;
        float from;
        float after;
        float throttleAfter;
    };
    // At or below its cap a zone adds one, above it takes one off: in level 5 with 0.2, 3 becomes
    // 4 and 4 becomes 3. Braking lowers positive speeds and leaves 0 and -1 alone.
    const Case cases[] = {
        // Level 5 caps 3, 6, 9.
        {5, 0.2f, 3.0f, 4.0f, 0.2f},   {5, 0.2f, 4.0f, 3.0f, 0.2f},   {5, 0.126f, 0.0f, 1.0f, 0.126f},
        {5, 0.3f, 6.0f, 7.0f, 0.3f},   // 0.3f is a hair above 0.3: the middle zone
        {5, 0.3f, 7.0f, 6.0f, 0.3f},   {5, 0.6f, 9.0f, 10.0f, 0.67f},  // 0.6f: top, put to 0.67
        {5, 0.9f, 10.0f, 9.0f, 0.67f},  // 0.9f is a hair below 0.9: still top
        // Other levels cap 5, 10, 15.
        {8, 0.2f, 5.0f, 6.0f, 0.2f},   {8, 0.2f, 6.0f, 5.0f, 0.2f},   {8, 0.5f, 10.0f, 11.0f, 0.5f},
        {8, 0.8f, 15.0f, 16.0f, 0.67f}, {7, 0.8f, 16.0f, 15.0f, 0.67f}, {7, 0.2f, 5.0f, 6.0f, 0.2f},
        // Nothing between 0.1 and 0.125 or above 0.9; below 0.1 a braking step.
        {5, 0.125f, 2.0f, 2.0f, 0.125f}, {5, 0.1f, 2.0f, 2.0f, 0.1f},  {8, 0.95f, 2.0f, 2.0f, 0.95f},
        {5, 0.09f, 2.0f, 1.0f, 0.09f},  {5, 0.0f, 0.0f, 0.0f, 0.0f},   {5, 0.0f, -1.0f, -1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " throttle " << c.throttle << " from " << c.from);
        SetUp();
        build(c.level);
        train->speed = c.from;
        throttle->setValue(c.throttle);
        // The first step is taken within this call, so the results can be read without running a
        // frame.
        train->ok();
        EXPECT_FLOAT_EQ(train->speed, c.after);
        EXPECT_FLOAT_EQ(throttle->value(), c.throttleAfter);
        // Between 0.1 and 0.125, both included, and above 0.9 no zone applies. The mover then
        // stays off, as build left it.
        const bool acted = !(c.throttle >= 0.1f && c.throttle <= 0.125f) && c.throttle <= 0.9f;
        EXPECT_EQ(mover->enabled(), acted);
        if (acted) {
            EXPECT_FLOAT_EQ(mover->speed, c.after);
        }
        TearDown();
    }
}

// One step every 10 s: the speed climbs to the cap plus one and then swings.
TEST_F(TrainLine, TheSpeedClimbsOneStepEveryTenSecondsAndSwingsAboutTheCap) {
    struct Case {
        int level;
        float throttle;
        std::vector<float> speeds;  // after each step
        std::vector<int> readouts;
    };
    // The cap is tested before the step is added, so cap 3 is overshot to 4 and then swings
    // between 3 and 4. Each readout is six times the speed.
    const Case cases[] = {
        {5, 0.2f, {1, 2, 3, 4, 3, 4}, {6, 12, 18, 24, 18, 24}},
        {5, 0.45f, {1, 2, 3, 4, 5, 6, 7, 6, 7}, {6, 12, 18, 24, 30, 36, 42, 36, 42}},
        {8, 0.2f, {1, 2, 3, 4, 5, 6, 5, 6}, {6, 12, 18, 24, 30, 36, 30, 36}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " throttle " << c.throttle);
        SetUp();
        build(c.level);
        throttle->setValue(c.throttle);
        train->ok();
        // ok changes the speed at once, but the label is refreshed by a frame.
        steps(1);
        for (std::size_t k = 0; k < c.speeds.size(); ++k) {
            SCOPED_TRACE(k);
            if (k > 0) {
                const float before = train->speed;
                // Stops just short of the next step. The frames after it are counted one at a
                // time, so small timing differences between rounds don't matter.
                seconds(9.9f);
                ASSERT_FLOAT_EQ(train->speed, before) << "no step before 10 s";
                // Allows at most 0.2 s for the step to arrive, which puts it close to 10 s without
                // fixing the exact frame.
                for (int n = 0; n < 10 && train->speed == before; ++n) steps(1);
                steps(1);  // the readout of the new step
            }
            EXPECT_FLOAT_EQ(train->speed, c.speeds[k]);
            EXPECT_EQ(label->text, std::to_string(c.readouts[k]));
        }
        TearDown();
    }
}

// ok does not replace a repeat that is already running. Two calls give 2 at once, and then both
// chains come due together and add 2 every 10 s.
TEST_F(TrainLine, EveryFurtherCallAddsAChain) {
    build(7);
    throttle->setValue(0.5f);
    train->ok();
    train->ok();
    EXPECT_FLOAT_EQ(train->speed, 2.0f);
    seconds(9.9f);
    EXPECT_FLOAT_EQ(train->speed, 2.0f) << "no step before 10 s";
    seconds(0.2f);
    EXPECT_FLOAT_EQ(train->speed, 4.0f);
}

// ---- Buttons ----

TEST_F(TrainLine, BrakeLowersTheStepAndReachesTheMoverLater) {
    struct Case {
        float from;
        float after;
        float moverNow;
    };
    // The row from 3 shows the order of work: the mover is given 3 first, and the train's own step
    // then drops to 2. Values at or below zero are passed on unchanged.
    for (const Case& c : {Case{3.0f, 2.0f, 3.0f}, Case{0.0f, 0.0f, 0.0f}, Case{-1.0f, -1.0f, -1.0f}}) {
        SCOPED_TRACE(c.from);
        SetUp();
        build(7);
        train->speed = c.from;
        train->brake();
        EXPECT_FLOAT_EQ(train->speed, c.after);
        EXPECT_FLOAT_EQ(mover->speed, c.moverNow);
        TearDown();
    }
}

TEST_F(TrainLine, BrakeAtZeroSilencesTheEngine) {
    build(7);
    // Gets the engine playing first, so that stopping it can be seen.
    train->speed = 1.0f;
    steps(1);
    ASSERT_TRUE(engine->isPlaying());
    // No frame runs between here and brake, so the silence must come from brake itself and not
    // from the sound check made each frame.
    train->speed = 0.0f;
    train->soundcheck = true;
    train->brake();
    EXPECT_FALSE(engine->isPlaying());
    EXPECT_FALSE(train->soundcheck);
}

TEST_F(TrainLine, TheRunToggleStartsAtTwoAndThenTakesOneOff) {
    build(7);
    // `check` is clear after build, so this call takes the starting branch: a fixed speed of 2 and
    // the throttle at 0.9.
    train->reverse();
    EXPECT_TRUE(train->check);
    EXPECT_FLOAT_EQ(train->speed, 2.0f);
    EXPECT_FLOAT_EQ(throttle->value(), 0.9f);
    EXPECT_TRUE(mover->enabled());
    EXPECT_FLOAT_EQ(mover->speed, 2.0f);
    train->speed = 4.0f;
    // The second call takes one off whatever the speed is, 4 to 3, and puts the throttle at 0.05,
    // in the braking range. Unlike brake, it hands the mover the new speed straight away.
    train->reverse();
    EXPECT_FALSE(train->check);
    EXPECT_FLOAT_EQ(train->speed, 3.0f);
    EXPECT_FLOAT_EQ(throttle->value(), 0.05f);
    EXPECT_FLOAT_EQ(mover->speed, 3.0f);
}

TEST_F(TrainLine, TheRunToggleAtRestGoesBelowZeroAndBrakingLeavesIt) {
    build(7);
    // Set by hand so that the first call already takes the branch that lowers the speed, here from
    // 0 to -1 with no floor at zero.
    train->check = true;
    train->reverse();
    EXPECT_FLOAT_EQ(train->speed, -1.0f);
    train->ok();  // 0.05: a braking step
    EXPECT_FLOAT_EQ(train->speed, -1.0f);
    // Braking acts on positive speeds, so neither the throttle step nor the button brings -1 back
    // or lowers it further.
    train->brake();
    EXPECT_FLOAT_EQ(train->speed, -1.0f);
}

TEST_F(TrainLine, InLevelsFiveAndEightTheTopZoneAlwaysSitsAt067) {
    struct Case {
        int level;
        float set;
        float after;
    };
    // 0.6 is already in the top zone and is moved up to 0.67, while 0.59 is left alone. Level 7
    // shows that the rule does not hold everywhere.
    for (const Case& c : {Case{5, 0.9f, 0.67f}, Case{8, 0.61f, 0.67f}, Case{8, 0.6f, 0.67f}, Case{5, 0.59f, 0.59f},
                          Case{7, 0.9f, 0.9f}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " at " << c.set);
        SetUp();
        build(c.level);
        throttle->setValue(c.set);
        // One frame without ok is enough, so the slider is put back by the frame itself, not by a
        // throttle step.
        steps(1);
        EXPECT_FLOAT_EQ(throttle->value(), c.after);
        TearDown();
    }
}

TEST_F(TrainLine, TheStartButtonSwapsTheControlsAndTheStateObjects) {
    build(5);
    // Puts each object in the opposite of its expected state, so an entry the button leaves
    // untouched fails the test.
    for (int k : {4, 5}) train->partic[k]->setActive(true);
    for (int k : {0, 1, 2, 3}) train->partic[k]->setActive(false);
    train->Animationbtn();
    EXPECT_FALSE(train->controls[1]->activeSelf());
    EXPECT_TRUE(train->controls[2]->activeSelf());
    for (int k : {0, 1, 2, 3}) EXPECT_TRUE(train->partic[k]->activeSelf()) << k;
    for (int k : {4, 5}) EXPECT_FALSE(train->partic[k]->activeSelf()) << k;
}

// ---- Sound ----

TEST_F(TrainLine, TheWholeGamesSoundFollowsTheTrainsSpeed) {
    build(7);
    // Pausing the listener silences all sound, not just the engine. It starts paused here so that
    // the moving train has to lift it.
    w->service<eng::Audio>().setListenerPaused(true);
    train->speed = 1.0f;
    steps(1);
    EXPECT_FALSE(listenerPaused());
    EXPECT_TRUE(engine->isPlaying());
    EXPECT_TRUE(train->soundcheck);
    // Zero speed reverses all three: the listener is paused, the engine stops and soundcheck is
    // cleared.
    train->speed = 0.0f;
    steps(1);
    EXPECT_TRUE(listenerPaused());
    EXPECT_FALSE(engine->isPlaying());
    EXPECT_FALSE(train->soundcheck);
}

// ---- Looking ahead ----

TEST_F(TrainLine, TheStationTakesAReadoutOfThirtyOrLess) {
    struct Case {
        float speed;
        bool stops;
    };
    // The limit is on the readout: 5 * 6 = 30 is taken and 6 * 6 = 36 is not.
    for (const Case& c : {Case{5.0f, true}, Case{6.0f, false}}) {
        SCOPED_TRACE(c.speed);
        SetUp();
        build(8);
        standAt(10.0f, c.speed);
        // The train faces -x, so 8.5 lies 1.5 ahead of it, close enough to be seen.
        ahead("Station", "Complete", 8.5f);
        steps(1);
        EXPECT_EQ(train->check4, c.stops);
        EXPECT_EQ(gm().gamewin, c.stops);
        TearDown();
    }
}

TEST_F(TrainLine, AtTheStationTheTrainStopsAndWinsTenSecondsLater) {
    build(8);
    standAt(10.0f, 5.0f);
    // Runs before the station exists, so the engine is playing and its stop can be observed
    // afterwards.
    steps(1);
    ASSERT_TRUE(engine->isPlaying());
    ahead("Station", "Complete", 8.5f);
    steps(1);
    EXPECT_TRUE(train->check4);
    EXPECT_FLOAT_EQ(train->speed, 0.0f);
    EXPECT_TRUE(listenerPaused());
    EXPECT_FALSE(engine->isPlaying());
    EXPECT_FALSE(gm().b_IsTimeEnable);
    EXPECT_TRUE(mover->isPaused());
    EXPECT_FALSE(hudOn());
    EXPECT_FLOAT_EQ(scaleOf(train->controls[0]), 0.0f);
    EXPECT_TRUE(train->partic[0]->activeSelf());
    for (int k : {1, 2, 3}) EXPECT_FALSE(train->partic[k]->activeSelf()) << "level 8 takes " << k << " off";
    // The win is recorded as soon as the train stops, 10 s before the dialog opens.
    EXPECT_TRUE(gm().gamewin);
    seconds(9.9f);
    EXPECT_FALSE(shown("LevelCompleteDialog"));
    seconds(0.2f);
    EXPECT_TRUE(shown("LevelCompleteDialog"));
    EXPECT_EQ(cues(), 1);
}

TEST_F(TrainLine, LevelFiveLooksFromPointA) {
    build(5);
    // Set well away from the train at 10, so that a hit shows which of the two places the look
    // starts from.
    pointAAt(50.0f);
    standAt(10.0f, 3.0f);
    ahead("NearTheTrain", "Complete", 8.5f);
    steps(1);
    EXPECT_FALSE(train->check4) << "the train itself does not look in level 5";
    // This one is 1.5 ahead of PointA, the same distance at which the first collider stood from
    // the train.
    ahead("NearPointA", "Complete", 48.5f);
    steps(1);
    EXPECT_TRUE(train->check4);
    EXPECT_TRUE(train->partic[3]->activeSelf()) << "only level 8 takes the notice off";
}

TEST_F(TrainLine, LevelFiveWithoutPointALooksNowhere) {
    build(5);
    standAt(10.0f, 3.0f);
    // A station in plain reach of the train changes nothing, because without PointA level 5 has no
    // place to look from and does not fall back on the train.
    ahead("Station", "Complete", 8.5f);
    steps(3);
    EXPECT_FALSE(train->check4);
}

TEST_F(TrainLine, OtherLevelsLookNowhere) {
    build(7);
    standAt(10.0f, 3.0f);
    // Both end tags are put within reach, so neither the winning nor the losing look may run in
    // level 7.
    ahead("Station", "Complete", 8.5f);
    ahead("End", "over", 9.0f);
    steps(3);
    EXPECT_FALSE(train->check4);
    EXPECT_FALSE(train->check2);
}

TEST_F(TrainLine, NothingBeyondTwoUnitsIsSeen) {
    build(8);
    // A collider reaches half a unit to each side of its centre, so one at 8.5 is 1 unit ahead and
    // seen, while one at 7.4 is 2.1 ahead and just out of reach.
    standAt(10.0f, 3.0f);
    ahead("Station", "Complete", 7.4f);  // its near face 2.1 ahead
    steps(3);
    EXPECT_FALSE(train->check4);
}

TEST_F(TrainLine, TheEndOfTheLineIsACrashThatLosesTenSecondsLater) {
    for (int level : {5, 8}) {
        SCOPED_TRACE(level);
        SetUp();
        build(level);
        // Placed where the train stands, so levels 5 and 8 look from the same point and share the
        // rest of the test.
        pointAAt(10.0f);
        standAt(10.0f, 7.0f);
        eng::GameObject* end = ahead("End", "over", 8.5f);
        auto* bang = end->addComponent<eng::AudioSource>();
        bang->clip = std::make_shared<eng::AudioClip>(eng::AudioClip{"bang", 2.0f, {}});
        bang->playOnAwake = false;
        // The smoke hangs on a child of the end object, while the sound sits on the object itself;
        // the crash has to reach both.
        auto* smoke = w->createObject("Smoke", end)->addComponent<eng::ParticleSystem>();
        // Stopped first, so that finding it playing later shows the crash started it.
        smoke->stop();
        steps(1);
        EXPECT_TRUE(train->check2);
        EXPECT_FLOAT_EQ(train->speed, 0.0f);
        EXPECT_TRUE(listenerPaused());
        EXPECT_FALSE(gm().b_IsTimeEnable);
        EXPECT_TRUE(mover->isPaused());
        EXPECT_TRUE(bang->isPlaying());
        EXPECT_TRUE(smoke->isPlaying());
        EXPECT_FALSE(hudOn());
        EXPECT_FLOAT_EQ(scaleOf(train->controls[0]), 0.0f);
        EXPECT_TRUE(train->partic[0]->activeSelf());
        EXPECT_FALSE(train->partic[1]->activeSelf());
        // The crash switches this entry off in level 8 and leaves it on in level 5.
        EXPECT_EQ(train->partic[2]->activeSelf(), level != 8);
        EXPECT_TRUE(gm().gameover);
        seconds(9.9f);
        EXPECT_FALSE(shown("GameOverDialog"));
        seconds(0.2f);
        EXPECT_TRUE(shown("GameOverDialog"));
        EXPECT_EQ(cues(), 1);
        TearDown();
    }
}

TEST_F(TrainLine, ACrashAfterAWinAPauseOrATimeOutShowsNoDialog) {
    for (Held h : {Held::won, Held::paused, Held::timedOut}) {
        SCOPED_TRACE(static_cast<int>(h));
        SetUp();
        build(8);
        standAt(10.0f, 7.0f);
        ahead("End", "over", 8.5f);
        steps(1);
        // Changes the state during the 10 s between crash and dialog, so it must be checked again
        // when that time is up.
        hold(h);
        seconds(10.5f);
        EXPECT_FALSE(anyDialog());
        TearDown();
    }
}

// Neither the station nor the chain that drove the train there moves it on.
TEST_F(TrainLine, AfterTheStationOrTheCrashTheThrottleStepDoesNothing) {
    for (const char* tag : {"Complete", "over"}) {
        SCOPED_TRACE(tag);
        SetUp();
        build(8);
        throttle->setValue(0.2f);
        // Gives speed 1 at once, starts the repeat and switches the mover on. Readout 6 is slow
        // enough for the station to take the train.
        train->ok();
        seconds(5.0f);  // at one unit a second along -x
        // Placed from the train's current position, since it has been riding for 5 s and is no
        // longer at the origin.
        ahead("Ahead", tag, player->transform().position().x - 1.5f);
        steps(1);
        ASSERT_TRUE(train->check4 || train->check2);
        // The repeat comes due 10 s after ok, about 5 s into this wait. Without the stop flags it
        // would raise the speed to 1 and set the train and its sound going again.
        seconds(5.5f);  // past the next step, still before the end dialog
        EXPECT_FALSE(anyDialog());
        EXPECT_FLOAT_EQ(train->speed, 0.0f);
        EXPECT_TRUE(listenerPaused());
        EXPECT_FALSE(engine->isPlaying());
        EXPECT_TRUE(mover->isPaused());
        TearDown();
    }
}

TEST_F(TrainLine, PatchesLightUpOnlyInLevelFive) {
    for (int level : {5, 8}) {
        SCOPED_TRACE(level);
        SetUp();
        build(level);
        // Level 5 needs this to look at all, and level 8 looks from the train; both see the patch
        // from x = 10.
        pointAAt(10.0f);
        standAt(10.0f, 3.0f);
        eng::GameObject* patch = ahead("Patch", "patch", 8.5f);
        auto* look = patch->addComponent<eng::MeshRenderer>();
        // Starts dark, so an enabled renderer in level 5 can only come from the train having seen
        // the patch.
        look->setEnabled(false);
        steps(1);
        EXPECT_EQ(look->enabled(), level == 5);
        TearDown();
    }
}

TEST_F(TrainLine, TheTrackNoticeShowsOnceForFiveSeconds) {
    struct Case {
        int level;
        int notice;
    };
    // The notice's entry depends on the level: 3 in level 5 and 4 in level 8.
    for (const Case& c : {Case{5, 3}, Case{8, 4}}) {
        SCOPED_TRACE(c.level);
        SetUp();
        build(c.level);
        pointAAt(10.0f);
        standAt(10.0f, 3.0f);
        eng::GameObject* sign = ahead("Sign", "change", 8.5f);
        steps(1);
        EXPECT_TRUE(train->limitcheck);
        EXPECT_FLOAT_EQ(scaleOf(train->partic[c.notice]), 1.0f);
        // Just past the notice's 5 s, so it should be hidden again.
        seconds(5.1f);
        EXPECT_FLOAT_EQ(scaleOf(train->partic[c.notice]), 0.0f);
        // The old sign is removed so that the new one is what the train sees. limitcheck is still
        // set, and that keeps the notice from showing again.
        sign->setActive(false);
        ahead("Sign2", "change", 8.5f);
        steps(2);
        EXPECT_FLOAT_EQ(scaleOf(train->partic[c.notice]), 0.0f) << "once a level";
        TearDown();
    }
}

// A train that rides its line through the physics comes to the station slowly enough and wins.
TEST_F(TrainLine, ARunToTheStation) {
    build(8);
    ahead("Station", "Complete", -30.0f);
    throttle->setValue(0.2f);
    train->ok();
    // Speed 1 covers 10 units in the first 10 s and speed 2 the rest, so the station comes within
    // reach after about 19 s. The limit of 3000 steps is 60 s.
    for (int k = 0; k < 3000 && !train->check4; ++k) steps(1);
    EXPECT_TRUE(train->check4);
    EXPECT_LE(train->speed * 6.0f, 30.0f);
    // The station's near face is at -29.5, so the train must have stopped short of it.
    EXPECT_GT(player->transform().position().x, -29.5f);
}

TEST_F(TrainLine, SceneEventsSwitchTheTrainOnAndStraightenIt) {
    build(7);
    player->transform().setLocalEulerAngles({0.0f, 90.0f, 5.0f});
    // Clears the turn on all three axes, not just the heading.
    train->Rotation();
    EXPECT_EQ(player->transform().localEulerAngles(), eng::Vec3(0.0f));
    // Switched off first: jjj has to work on an object that is inactive when it is called.
    player->setActive(false);
    train->jjj();
    EXPECT_TRUE(player->activeSelf());
}

TEST_F(TrainLine, MissingSceneObjectsAreSkipped) {
    build(8);
    // Cleared after build, so the start ran normally and the calls below meet the null references
    // and empty lists.
    train->slider = nullptr;
    train->partic = {};
    train->controls = {};
    train->sp = nullptr;
    train->ok();
    train->reverse();
    train->Animationbtn();
    steps(2);
    // Reads 30, the highest value the station takes. It is set again here because the calls above
    // have changed the speed.
    train->speed = 5.0f;
    // Measured from the train's current position, since ok and reverse may have set it moving
    // during the steps above.
    ahead("Station", "Complete", player->transform().position().x - 1.5f);
    steps(1);
    EXPECT_TRUE(train->check4);
    // Runs past the 10 s wait, so the end of the level is also reached with the scene objects
    // gone.
    seconds(10.5f);
}

}  // namespace
}  // namespace bus_test
