/*
 * Feeds the bus plain inputs (slider values, mover speeds, level and count numbers), steps the
 * world and checks what reaches the mover, the game state and the scene objects. Junctions, gates,
 * notices and stops are handed straight to onTriggerEnter as tagged colliders, so the bus needn't
 * drive to them; one test meets its stop through the physics instead. Tables whose rows need a
 * fresh world call SetUp and TearDown in each row, on top of the pair gtest runs around the test
 * body. A delay is often pinned by two waits, one ending just before it runs out and one just
 * after.
 */
#include <initializer_list>
#include <vector>

#include "BusFixture.h"
#include "engine/physics/Rigidbody.h"

namespace bus_test {
namespace {

using PassengerBus = BusWorld;

// ---- Path choice ----

TEST_F(PassengerBus, EachLevelRidesItsPath) {
    struct Case {
        int level;
        int path;
    };
    // Levels 5 and 9 share path 0, so the path is not a plain offset from the level number.
    const Case cases[] = {{5, 0}, {9, 0}, {6, 1}, {7, 2}, {8, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        SetUp();
        build(c.level);
        ASSERT_TRUE(mover->isMoving());
        EXPECT_EQ(mover->path.get(), bus->levelspath.at(c.path));
        // Path k starts at x = 1000 k, so level 7 must stand at 2000. The position is exact
        // because build gives the mover speed 0 and runs a single frame.
        EXPECT_FLOAT_EQ(player->transform().position().x, 1000.0f * c.path) << "at the start of its path";
        // build switches entry 4 off, so finding it on shows that the bus's start did it.
        EXPECT_EQ(bus->fire[4]->activeSelf(), c.level == 6) << "only level 6 shows its opening";
        TearDown();
    }
}

// build hands the mover no path of its own, so a null path here means the start chose none for
// level 4.
TEST_F(PassengerBus, OtherLevelsSetNoPath) {
    build(4);
    EXPECT_FALSE(mover->isMoving());
    EXPECT_EQ(mover->path.get(), nullptr);
}

TEST_F(PassengerBus, TheLevelSixOpeningGoesAfterSevenSeconds) {
    build(6);
    // 6.9 s is 345 steps and the next wait adds 10, so the two checks stand on either side of 7 s.
    seconds(6.9f);
    EXPECT_TRUE(bus->fire[4]->activeSelf());
    seconds(0.2f);
    EXPECT_FALSE(bus->fire[4]->activeSelf());
}

// ---- Readout ----

TEST_F(PassengerBus, ReadoutIsSevenTimesTheSpeedTruncated) {
    build(7);
    struct Case {
        float speed;
        int readout;
    };
    // The products lie just past whole numbers: 4.29 * 7 = 30.03 gives 30 and 4.43 * 7 = 31.01
    // gives 31. At -0.1 the product is -0.7, which truncates to 0 where rounding down would give
    // -1.
    for (const Case& c : {Case{4.29f, 30}, Case{4.43f, 31}, Case{16.0f, 112}, Case{0.1f, 0}, Case{-0.1f, 0}}) {
        SCOPED_TRACE(c.speed);
        // The throttle has to hold the speed here, or the step that refreshes the readout would
        // also change what it shows.
        cruise(c.speed);
        EXPECT_EQ(bus->sp1, c.readout);
        EXPECT_EQ(label->text, std::to_string(c.readout));
    }
}

// ---- Throttle ----

// The throttle after one step and the speed after one second, from a start speed.
TEST_F(PassengerBus, ThrottleZones) {
    struct Case {
        float throttle;
        float from;
        float throttleAfter;
        float speedAfter;  // one second later
        bool moverOn;      // the zone switches the mover on
    };
    // Outside the holding band the speed moves one unit a second, 0.02 a step, toward the zone's
    // target. With 0.2 and a target of 4, a start at 2 climbs to 3 and a start at 6 drops to 5.
    const Case cases[] = {
        {0.15f, 5.0f, 0.15f, 4.0f, false},   // braking position
        {0.05f, 5.0f, 0.15f, 4.0f, false},   // put back to the braking position
        {0.16f, 5.0f, 0.16f, 5.0f, false},   // 0.16 holds the speed
        {0.2f, 2.0f, 0.2f, 3.0f, true},      // lowest zone, toward 4
        {0.2f, 6.0f, 0.2f, 5.0f, true},
        {0.3f, 2.0f, 0.3f, 3.0f, true},      // 0.3 belongs to the zone of 12
        {0.49f, 14.0f, 0.49f, 13.0f, true},
        {0.5f, 13.0f, 0.5f, 14.0f, true},    // 0.5 belongs to the zone of 16
        {0.69f, 18.0f, 0.69f, 17.0f, true},
        {0.7f, 13.0f, 0.675f, 14.0f, true},  // 0.7 is put back to 0.675, still toward 16
        {0.95f, 13.0f, 0.675f, 14.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.throttle);
        SetUp();
        build(7);
        // Switched off first, so that the check after one step tells whether the zone switched it
        // on. The braking and holding positions leave it off.
        mover->setEnabled(false);
        mover->speed = c.from;
        throttle->setValue(c.throttle);
        steps(1);
        EXPECT_FLOAT_EQ(throttle->value(), c.throttleAfter);
        EXPECT_EQ(mover->enabled(), c.moverOn);
        // With the step above this makes 50 steps, one second in all. Fifty float additions gather
        // rounding, hence the wider tolerance below.
        steps(49);
        EXPECT_NEAR(mover->speed, c.speedAfter, 1e-3f);
        // What the mover was given last; the holding band gives nothing.
        EXPECT_FLOAT_EQ(bus->sp, c.throttle == 0.16f ? 0.0f : mover->speed);
        TearDown();
    }
}

// At the lowest zone's target the speed still rises; at the upper targets it falls.
TEST_F(PassengerBus, AtItsTargetTheSpeedRisesInTheLowestZoneAndFallsInTheOthers) {
    struct Case {
        float throttle;
        float target;
        float after;
    };
    // The speed starts exactly on the target, which shows the side each comparison falls on: the
    // lowest zone still adds 0.02 at 4, while the zones of 12 and 16 already take 0.02 off.
    for (const Case& c : {Case{0.2f, 4.0f, 4.02f}, Case{0.3f, 12.0f, 11.98f}, Case{0.5f, 16.0f, 15.98f}}) {
        SCOPED_TRACE(c.throttle);
        SetUp();
        build(7);
        mover->speed = c.target;
        throttle->setValue(c.throttle);
        steps(1);
        EXPECT_NEAR(mover->speed, c.after, 1e-5f);
        TearDown();
    }
}

TEST_F(PassengerBus, TheSpeedSettlesAboutTheZoneTarget) {
    build(7);
    throttle->setValue(0.3f);
    // From 0 the speed needs 12 s to reach 12, so 15 s leaves time for it to begin swinging.
    seconds(15.0f);
    for (int k = 0; k < 20; ++k) {
        steps(1);
        // The swing is one step of 0.02 either way; the last 0.001 is room for rounding. Twenty
        // steps in a row would show a drift that a single sample could miss.
        EXPECT_NEAR(mover->speed, 12.0f, 0.021f);
    }
}

TEST_F(PassengerBus, BrakeCapsTheSpeedAtEightAndNeverRaisesIt) {
    struct Case {
        float sp;
        float mover;
    };
    // Brake takes the lower of sp and 8, and writes it to both sp and the mover.
    for (const Case& c : {Case{10.0f, 8.0f}, Case{5.0f, 5.0f}}) {
        SCOPED_TRACE(c.sp);
        SetUp();
        build(7);
        throttle->setValue(0.5f);
        // Set by hand with no step before Brake, since a step in the 0.5 zone would overwrite sp.
        // The mover still has speed 0 from build, so the 5 in the second row can come from sp
        // alone.
        bus->sp = c.sp;
        bus->Brake();
        EXPECT_FLOAT_EQ(throttle->value(), 0.15f);
        EXPECT_FLOAT_EQ(mover->speed, c.mover);
        EXPECT_FLOAT_EQ(bus->sp, c.mover);
        // Brake has left the throttle at 0.15, so the following steps go on braking: 8 becomes 7
        // and 5 becomes 4.
        seconds(1.0f);
        EXPECT_NEAR(mover->speed, c.mover - 1.0f, 1e-3f) << "the braking position takes one unit a second";
        TearDown();
    }
}

// ---- Junction steering ----

TEST_F(PassengerBus, WithoutTheHoldTheJunctionSliderSpringsBackAndClearsTheSides) {
    build(7);
    // Both sides are set beforehand so that clearing them can be seen. gm().up is not set, which
    // is what lets the slider go back to the centre.
    gm().left = gm().right = true;
    steer->setValue(0.3f);
    steps(1);
    EXPECT_FLOAT_EQ(steer->value(), 0.5f);
    EXPECT_FALSE(gm().left);
    EXPECT_FALSE(gm().right);
}

TEST_F(PassengerBus, WhileHeldTheJunctionSliderStaysWithinItsStops) {
    build(7);
    // This flag is the hold: while it is set the slider is kept within 0.15 to 0.85 and does not
    // spring back.
    gm().up = true;
    struct Case {
        float set;
        float kept;
    };
    // The rows share one bus. They cover a value inside the stops, one beyond each stop, and one
    // exactly on the upper stop, which must stay put.
    for (const Case& c : {Case{0.3f, 0.3f}, Case{0.95f, 0.85f}, Case{0.85f, 0.85f}, Case{0.05f, 0.15f}}) {
        SCOPED_TRACE(c.set);
        gm().left = true;
        steer->setValue(c.set);
        steps(1);
        EXPECT_FLOAT_EQ(steer->value(), c.kept);
        EXPECT_TRUE(gm().left) << "the sides are cleared only at the centre";
    }
}

TEST_F(PassengerBus, JunctionsWantTheSliderOnTheirSide) {
    enum class Then { left, right, crash };
    struct Case {
        const char* tag;
        float steerAt;
        Then then;
    };
    // The centre, 0.5, counts as neither side, so it crashes at both kinds of junction just like
    // the wrong side does.
    const Case cases[] = {
        {"LeftCollider", 0.3f, Then::left},   {"LeftCollider", 0.5f, Then::crash}, {"LeftCollider", 0.7f, Then::crash},
        {"RightCollider", 0.7f, Then::right}, {"RightCollider", 0.5f, Then::crash}, {"RightCollider", 0.3f, Then::crash},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tag << " at " << c.steerAt);
        SetUp();
        build(7);
        gm().up = true;
        cruise(10.0f);
        // Set after cruise's step and used before another step runs, so the trigger sees exactly
        // this value.
        steer->setValue(c.steerAt);
        bus->onTriggerEnter(gate("Junction", c.tag));
        // Exactly one of the three outcomes may show, so a crash must leave both sides clear and a
        // good turn must set just its own.
        EXPECT_EQ(gm().left, c.then == Then::left);
        EXPECT_EQ(gm().right, c.then == Then::right);
        EXPECT_EQ(gm().gameover, c.then == Then::crash);
        EXPECT_EQ(mover->isPaused(), c.then == Then::crash);
        TearDown();
    }
}

// ---- Crash ----

TEST_F(PassengerBus, ACrashStopsTheBusThrowsItAsideAndLosesAfterASecondAndAHalf) {
    build(7);
    // Speed 10 reads 70, well above the 30 that a "change" gate allows.
    cruise(10.0f);
    bus->onTriggerEnter(gate("Gate", "change"));
    EXPECT_TRUE(bus->fire[0]->activeSelf());
    EXPECT_TRUE(bus->fire[1]->activeSelf());
    EXPECT_TRUE(mover->isPaused());
    // Read before another step runs, so the physics has had no chance to alter the velocity the
    // crash gave.
    const eng::Vec3 v = player->getComponent<eng::Rigidbody>()->velocity();
    EXPECT_FLOAT_EQ(v.x, -5.0f);
    EXPECT_FLOAT_EQ(v.z, -8.0f);
    EXPECT_TRUE(gm().gameover);
    EXPECT_FLOAT_EQ(scaleOf(bus->fire[3]), 0.0f);
    EXPECT_FALSE(hudOn());
    EXPECT_FALSE(gm().b_IsTimeEnable);

    // The bus stays where the crash left it, whatever the throttle says.
    const float along = mover->distanceAlong();
    // In normal driving this would be put back to 0.675 and speed the bus up toward 16, so an
    // unchanged distance shows that the crash overrides the throttle.
    throttle->setValue(0.9f);
    seconds(1.4f);
    EXPECT_FLOAT_EQ(mover->distanceAlong(), along);
    EXPECT_FALSE(shown("GameOverDialog"));
    seconds(0.2f);
    EXPECT_TRUE(shown("GameOverDialog"));
    EXPECT_EQ(cues(), 1);
}

TEST_F(PassengerBus, ACrashAfterAWinAPauseOrATimeOutShowsNoDialog) {
    for (Held h : {Held::won, Held::paused, Held::timedOut}) {
        SCOPED_TRACE(static_cast<int>(h));
        SetUp();
        build(7);
        cruise(10.0f);
        bus->onTriggerEnter(gate("Gate", "change"));
        // Applied after the crash, while its delay of a second and a half is running. The state
        // therefore has to be looked at when the delay ends, not when the bus hits the gate.
        hold(h);
        seconds(2.0f);
        EXPECT_FALSE(anyDialog());
        TearDown();
    }
}

TEST_F(PassengerBus, AChangeGateCrashesOnlyAboveThirty) {
    struct Case {
        float speed;  // readout 30 or 31
        bool crash;
    };
    // 4.29 * 7 is 30.03, already above 30, yet it must pass: the limit is tested on the truncated
    // readout, not on the raw product.
    for (const Case& c : {Case{4.29f, false}, Case{4.43f, true}}) {
        SCOPED_TRACE(c.speed);
        SetUp();
        build(7);
        cruise(c.speed);
        bus->onTriggerEnter(gate("Gate", "change"));
        EXPECT_EQ(gm().gameover, c.crash);
        TearDown();
    }
}

// ---- Notices ----

TEST_F(PassengerBus, NoticesShowForTheirTime) {
    struct Case {
        const char* tag;
        int entry;
        float showFor;
    };
    // Both entries start at scale 0, and a notice is shown and hidden by scale, so activeSelf
    // would tell nothing here.
    for (const Case& c : {Case{"SpeedLimit", 2, 5.0f}, Case{"ai", 5, 3.0f}}) {
        SCOPED_TRACE(c.tag);
        SetUp();
        build(7);
        bus->onTriggerEnter(gate("Notice", c.tag));
        EXPECT_FLOAT_EQ(scaleOf(bus->fire[c.entry]), 1.0f);
        // The two waits end 0.1 s before and 0.1 s after the notice's time, for example at 4.9 s
        // and 5.1 s for the speed limit.
        seconds(c.showFor - 0.1f);
        EXPECT_FLOAT_EQ(scaleOf(bus->fire[c.entry]), 1.0f);
        seconds(0.2f);
        EXPECT_FLOAT_EQ(scaleOf(bus->fire[c.entry]), 0.0f);
        EXPECT_FALSE(gm().gameover);
        TearDown();
    }
}

// ---- Stops ----

TEST_F(PassengerBus, AStopTakesAReadoutOfThirtyOrLess) {
    struct Case {
        float speed;
        bool stops;
    };
    for (const Case& c : {Case{4.29f, true}, Case{4.43f, false}}) {
        SCOPED_TRACE(c.speed);
        SetUp();
        build(7);
        cruise(c.speed);
        eng::Collider& stop = gate("Stop", "Point");
        bus->onTriggerEnter(stop);
        EXPECT_EQ(mover->isPaused(), c.stops);
        // A stop that is taken is switched off and kept in obj. One passed too fast stays active,
        // so it can still be taken later.
        EXPECT_EQ(stop.gameObject()->activeSelf(), !c.stops);
        EXPECT_EQ(bus->obj.get(), c.stops ? stop.gameObject() : nullptr);
        EXPECT_EQ(hudOn(), !c.stops);
        TearDown();
    }
}

TEST_F(PassengerBus, ArrivingHaltsTheBusAndHidesItsControls) {
    build(7);
    // Speed 4 reads 28, slow enough for the stop to be taken.
    cruise(4.0f);
    bus->onTriggerEnter(gate("Stop", "Point"));
    EXPECT_FLOAT_EQ(throttle->value(), 0.15f);
    EXPECT_FLOAT_EQ(mover->speed, 0.0f);
    EXPECT_FLOAT_EQ(scaleOf(bus->fire[3]), 0.0f);
    EXPECT_FALSE(gm().b_IsTimeEnable);
    // Arriving is not yet winning: at count 1 level 7 still has stops to serve.
    EXPECT_FALSE(gm().gamewin);
    EXPECT_TRUE(bus->cam[6]->activeSelf()) << "level 7's first cut-scene";
}

// The braking position hands on what is left of the speed, so a halted bus hands on 0.
TEST_F(PassengerBus, BrakeDoesNotStartAHaltedBus) {
    build(7);
    throttle->setValue(0.2f);
    mover->speed = 4.0f;
    steps(10);
    // Makes sure that sp holds about 4 before the stop. Otherwise the final check could pass
    // without the stop having done anything.
    ASSERT_GT(bus->sp, 3.9f);
    bus->onTriggerEnter(gate("Stop", "Point"));
    // These steps let the braking position write the halted speed, 0, into sp. Brake then takes
    // the lower of 0 and 8, where a stale 4 would set the bus moving again.
    steps(2);
    bus->Brake();
    EXPECT_FLOAT_EQ(mover->speed, 0.0f);
}

// Driven along its path by the throttle, the bus meets the stop through the
// physics: too fast at first, it brakes inside the stop and is taken there.
TEST_F(PassengerBus, ABusThatBrakesInsideAStopStillStops) {
    build(7);
    eng::Collider& stop = thing("Stop", "Point");
    stop.isTrigger = true;
    // Level 7's path starts at x = 2000, and the stop covers 2030 to 2090. At x = 2040 the bus is
    // therefore well inside it.
    static_cast<eng::BoxCollider&>(stop).size = {60.0f, 4.0f, 4.0f};
    stop.gameObject()->transform().setPosition({2060.0f, 0.0f, 0.0f});
    cruise(4.6f);  // readout 32
    // At 4.6 units a second the 40 units take about 435 steps; the limit of 500 ends the loop if
    // the bus doesn't move.
    for (int k = 0; k < 500 && player->transform().position().x < 2040.0f; ++k) steps(1);
    ASSERT_GE(player->transform().position().x, 2040.0f);
    EXPECT_GT(bus->sp1, 30);
    EXPECT_FALSE(mover->isPaused());
    throttle->setValue(0.15f);
    // The first contact came at readout 32 and was refused, so the stop must be tried again while
    // the bus is still inside. Braking needs about nine steps: 4.6 - 0.18 = 4.42, which reads 30.
    for (int k = 0; k < 200 && !mover->isPaused(); ++k) steps(1);
    EXPECT_TRUE(mover->isPaused());
    EXPECT_LE(bus->sp1, 30);
    EXPECT_FALSE(stop.gameObject()->activeSelf());
    EXPECT_LT(player->transform().position().x, 2090.0f) << "still within the stop";
}

TEST_F(PassengerBus, LevelNineWinsAtItsOneStop) {
    build(9);
    cruise(4.0f);
    bus->onTriggerEnter(gate("Stop", "Point"));
    EXPECT_TRUE(gm().gamewin);
    // This win has neither a camera nor a stage fade, and its dialog comes after 1.5 s, sooner
    // than after a cut-scene.
    for (int k = 0; k < 12; ++k) EXPECT_FALSE(bus->cam[k]->activeSelf());
    seconds(1.4f);
    EXPECT_FALSE(shown("LevelCompleteDialog"));
    seconds(0.2f);
    EXPECT_TRUE(shown("LevelCompleteDialog"));
    EXPECT_FALSE(fade->activeSelf());
}

// ---- Cut-scenes and stages ----

// Every stop of every level: the camera, the walkers, and then the stage fade
// (at whose dark moment the cut-scene goes and the bus drives on) or the win.
TEST_F(PassengerBus, CutSceneTable) {
    struct Case {
        int level;
        int count;
        int camera;  // -1 none
        int firstWalker, lastWalker;
        bool win;
        float delay;
    };
    // The walker range includes both ends. Level 7 at count 3 uses 0 to -1, an empty range,
    // because it has no cut-scene; its win also comes half a second sooner. Level 6 counts its
    // stops from 5 to 7.
    const Case cases[] = {
        {5, 1, 0, 0, 2, false, 3.5f},    {5, 2, 1, 3, 5, false, 3.5f},    {5, 3, 2, 6, 8, true, 3.5f},
        {6, 5, 3, 9, 12, false, 3.5f},   {6, 6, 4, 13, 16, false, 3.5f},  {6, 7, 5, 17, 20, true, 3.5f},
        {7, 1, 6, 21, 24, false, 3.5f},  {7, 2, 7, 25, 28, false, 3.5f},  {7, 3, -1, 0, -1, true, 3.0f},
        {8, 1, 8, 30, 35, false, 3.5f},  {8, 2, 9, 36, 41, false, 3.5f},  {8, 3, 10, 42, 47, false, 3.5f},
        {8, 4, 11, 48, 53, true, 3.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " count " << c.count);
        SetUp();
        build(c.level);
        // Jumps straight to the stop under test, since count selects the cut-scene within a level.
        gm().count = c.count;
        cruise(4.0f);
        bus->onTriggerEnter(gate("Stop", "Point"));
        for (int k = 0; k < 12; ++k) EXPECT_EQ(bus->cam[k]->activeSelf(), k == c.camera) << "camera " << k;
        for (int k = 0; k < 54; ++k)
            EXPECT_EQ(walking(k), k >= c.firstWalker && k <= c.lastWalker) << "walker " << k;
        EXPECT_EQ(bus->passanger[29]->activeSelf(), c.level == 7 && c.count == 3) << "level 7 shows entry 29 at its end";
        // The win is recorded on arrival, although its dialog waits for the delay.
        EXPECT_EQ(gm().gamewin, c.win);

        seconds(c.delay - 0.1f);
        EXPECT_FALSE(fade->activeSelf());
        EXPECT_FALSE(shown("LevelCompleteDialog"));
        seconds(0.7f);  // the fade is dark after 0.15 s and switches 0.2 s later
        // A win ends the ride: no fade runs, count stays as it was and the bus remains halted.
        if (c.win) {
            EXPECT_TRUE(shown("LevelCompleteDialog"));
            EXPECT_FALSE(fade->activeSelf());
            EXPECT_EQ(gm().count, c.count);
            EXPECT_TRUE(mover->isPaused());
        } else {
            EXPECT_FALSE(shown("LevelCompleteDialog"));
            EXPECT_FALSE(bus->cam[c.camera]->activeSelf());
            for (int k = c.firstWalker; k <= c.lastWalker; ++k) EXPECT_FALSE(bus->passanger[k]->activeSelf()) << k;
            EXPECT_FLOAT_EQ(scaleOf(bus->fire[3]), 1.0f);
            EXPECT_TRUE(hudOn());
            EXPECT_TRUE(gm().b_IsTimeEnable);
            // count moves on once the stage has changed, so the next stop picks the next row of
            // the table.
            EXPECT_EQ(gm().count, c.count + 1);
            EXPECT_FALSE(mover->isPaused());
        }
        TearDown();
    }
}

TEST_F(PassengerBus, AStopWithoutACutSceneLeavesTheBusHalted) {
    // The first two pairs lie one past the last stop of their level, and level 4 has no stops at
    // all.
    for (auto [level, count] : {std::pair{7, 4}, std::pair{5, 4}, std::pair{4, 1}}) {
        SCOPED_TRACE(testing::Message() << "level " << level << " count " << count);
        SetUp();
        build(level);
        gm().count = count;
        cruise(4.0f);
        bus->onTriggerEnter(gate("Stop", "Point"));
        // Longer than any delay in the cut-scene table plus its fade, so a late fade or dialog
        // would have shown by now.
        seconds(6.0f);
        EXPECT_TRUE(mover->isPaused());
        EXPECT_FALSE(hudOn());
        EXPECT_FALSE(fade->activeSelf());
        EXPECT_EQ(gm().count, count);
        EXPECT_FALSE(anyDialog());
        TearDown();
    }
}

// After the controls come back the bus drives on only from the stops it serves.
TEST_F(PassengerBus, StopsTable) {
    struct Case {
        int level;
        int count;
        bool drivesOn;
    };
    // The last stop of each level does not drive on, because the level is won there. Level 6 at
    // count 4 lies before its first stop, 5, and is refused too.
    const Case cases[] = {{5, 1, true},  {5, 2, true},  {5, 3, false}, {6, 5, true},  {6, 6, true},
                          {6, 7, false}, {6, 4, false}, {7, 1, true},  {7, 2, true},  {7, 3, false},
                          {8, 1, true},  {8, 2, true},  {8, 3, true},  {8, 4, false}, {9, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " count " << c.count);
        SetUp();
        build(c.level);
        gm().count = c.count;
        // Halted by hand, since ons is called directly and no stop has been taken.
        mover->pause(0.0f);
        bus->ons();
        EXPECT_EQ(gm().count, c.drivesOn ? c.count + 1 : c.count);
        EXPECT_EQ(mover->isPaused(), !c.drivesOn);
        // The clock runs again in every row, whether or not the bus drives on.
        EXPECT_TRUE(gm().b_IsTimeEnable);
        TearDown();
    }
}

// The counters are put back only by the fade that first finds FadeProcess clear.
TEST_F(PassengerBus, StageFadesKeepTheirCountersAfterTheFirstOfTheLevel) {
    build(7);
    // Runs one fade and returns each new alpha in order. Only changes are kept, because the image
    // can hold a value over several frames, and 100 steps bound a fade that does not end.
    auto run = [&](bool byName = false) {
        std::vector<float> seen;
        if (byName) bus->call("fadeOut");  // the fade routine the scene may start itself
        else bus->startfading();
        float last = fadeAlpha();
        for (int k = 0; k < 100; ++k) {
            steps(1);
            if (fadeAlpha() != last) seen.push_back(last = fadeAlpha());
            // Checked after the value is stored, so the alpha of the fade's last frame is kept.
            if (!fade->activeSelf()) break;
        }
        return seen;
    };
    auto expectSteps = [](const std::vector<float>& got, std::initializer_list<float> want) {
        // The size comes first because the loop walks `want` alongside `got` and would run past
        // its end if there were more values. A failure here leaves just this lambda.
        ASSERT_EQ(got.size(), want.size());
        auto it = want.begin();
        for (float g : got) EXPECT_NEAR(g, *it++, 1e-5f);
    };
    // One counter climbs from 0 by 0.4 until it passes 1, then the other falls from 1 by 0.4 until
    // it is below 0. Being the first fade, it puts them back to 0 and 1 afterwards.
    expectSteps(run(), {0.4f, 0.8f, 1.2f, 0.6f, 0.2f, -0.2f});
    EXPECT_TRUE(gm().FadeProcess);
    EXPECT_FLOAT_EQ(bus->tranparancy, 0.0f);
    EXPECT_FLOAT_EQ(bus->tranparancy1, 1.0f);
    expectSteps(run(), {0.4f, 0.8f, 1.2f, 0.6f, 0.2f, -0.2f});
    // With FadeProcess already set the counters stay where the second fade ended, at 1.2 and -0.2.
    EXPECT_NEAR(bus->tranparancy, 1.2f, 1e-5f);
    // Carrying on from 1.2 and -0.2, one tick each way is enough: 1.6 and then -0.6. The fade
    // started by name uses the same counters and goes on to 2.0 and -1.0.
    expectSteps(run(), {1.6f, -0.6f});
    expectSteps(run(true), {2.0f, -1.0f});
}

// ---- Missing scene data ----

TEST_F(PassengerBus, MissingSceneObjectsAreSkipped) {
    build(8);
    // Emptied after build, so the start still ran with a full scene; from here on each access
    // meets an empty list or a null object.
    bus->slider = {};
    bus->fire = {};
    bus->passanger = {};
    bus->cam = {};
    bus->CurrentSpeed = nullptr;
    bus->fadeImg = nullptr;
    steps(5);
    bus->Brake();
    bus->onTriggerEnter(gate("Junction", "LeftCollider"));
    EXPECT_FALSE(gm().gameover) << "no junction slider to test";
    bus->onTriggerEnter(gate("Stop", "Point"));
    EXPECT_TRUE(mover->isPaused());
    seconds(5.0f);
    // The stage still changes without camera, walkers or fade image, so the timers can't depend on
    // them.
    EXPECT_EQ(gm().count, 2);
    bus->onTriggerEnter(gate("Gate", "change"));
    bus->onTriggerEnter(gate("Notice", "SpeedLimit"));
    // Lets the routines started above run on; the test passes if none of them fails on the missing
    // objects.
    seconds(2.0f);
}

}  // namespace
}  // namespace bus_test
