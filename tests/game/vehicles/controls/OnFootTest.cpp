// The walking player's get-in button and entry fade, its mission triggers and
// the sit button, and the all-controls-off win on "GamePlay".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/packages/hud/Minimap.h"
#include "engine/packages/vehicles/CarCamera.h"
#include "engine/packages/vehicles/CarSettings.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Graphic.h"
#include "support/VehicleEndFixture.h"
#include "game/state/GameManager.h"
#include "game/vehicles/controls/Entercar.h"
#include "game/vehicles/controls/controloff.h"
#include "game/vehicles/controls/controlswitch.h"
#include "support/TestWorld.h"

namespace {

// Builds small worlds by hand and checks what happens when a walker meets a trigger, gets into a
// car or sits down, and when all controls are switched off. The walking tests move a kinematic
// body between trigger boxes and call the component's methods directly, then step time in fixed
// frames. State is read from the objects in the indexed control lists and from the GameManager
// singleton, which outlives a world and so has to be reset around each one. The last group runs on
// a shared fixture that supplies the dialogs.
constexpr float kFrame = 1.0f / 64.0f;

struct OnFoot : ::testing::Test {
    std::unique_ptr<eng::World> w;
    eng::GameObject* walker = nullptr;

    void SetUp() override {
        game::GameManager::ResetForTests();
        w = test::makeWorld();
        // The walking player: a body the test moves, in and out of triggers.
        walker = w->createObject("TPS_Player");
        auto* rb = walker->addComponent<eng::Rigidbody>();
        // Kinematic, so gravity and contacts do not move the walker and its position is just what
        // walkTo sets.
        rb->isKinematic = true;
        walker->addComponent<eng::BoxCollider>();
    }
    // The world goes first and the singleton is reset after it, so anything objects write to
    // GameManager while being destroyed cannot reach the next test.
    void TearDown() override {
        w.reset();
        game::GameManager::ResetForTests();
    }
    game::GameManager& gm() { return game::GameManager::Instance(); }
    void step(float seconds) { test::run(*w, seconds, kFrame); }
    void frame() { w->frame(kFrame); }
    eng::GameObject* trigger(const char* name, const char* tag, eng::Vec3 at) {
        eng::GameObject* g = w->createObject(name);
        g->setTag(tag);
        g->transform().setPosition(at);
        auto* box = g->addComponent<eng::BoxCollider>();
        box->isTrigger = true;
        box->size = {2, 2, 2};
        return g;
    }
    // Jumps straight to the position without visiting the points between, then runs 0.05 s so
    // physics can report the triggers left and entered.
    void walkTo(eng::Vec3 at) {
        walker->transform().setPosition(at);
        step(0.05f);
    }
    eng::RefList<eng::GameObject> objects(const std::string& prefix, int n) {
        eng::RefList<eng::GameObject> list;
        // The number in the name equals the index in the list, so entry4 is c[4].
        for (int k = 0; k < n; ++k) list.push_back(w->createObject(prefix + std::to_string(k)));
        return list;
    }
    static float scaleOf(const eng::Ref<eng::GameObject>& g) { return g->transform().localScale().x; }
    bool listenerPaused() { return w->service<eng::Audio>().listenerPaused(); }
};

// ------------------------------------------------------------ get-in button and entry

struct GetIn : OnFoot {
    game::Entercar* enter = nullptr;
    eng::RefList<eng::GameObject> c;
    eng::GameObject* btn = nullptr;
    eng::GameObject* fade = nullptr;
    eng::GameObject* point = nullptr;

    void SetUp() override {
        OnFoot::SetUp();
        c = objects("entry", 10);
        c[1]->addComponent<eng::Minimap>();
        c[2]->transform().setLocalScale({0, 0, 0});
        // These entries start hidden so that the car taking over, which shows them, is visible as
        // a change. Entry 2 is also scaled to zero because it has to come back in both ways.
        for (int k : {1, 2, 3, 5, 6, 7}) c[k]->setActive(false);
        btn = w->createObject("GetInBtn", nullptr, false);
        fade = w->createObject("Fade", nullptr, false);
        fade->addComponent<eng::Image>()->color = {0, 0, 0, 0};
        enter = walker->addComponent<game::Entercar>();
        enter->controls = c;
        enter->btn = btn;
        enter->fadeImg = fade;
        point = trigger("Point", "point", {0, 0, 10});
        // Level 1 with count 1 is the combination in which the car takes over; tests of other
        // combinations overwrite these values. Starting carsno at -1 makes the later change to 0
        // observable.
        gm().i_CurrentLevel = 1;
        gm().count = 1;
        gm().carsno = -1;
        gm().b_IsTimeEnable = true;
        step(0.05f);
    }
    float alpha() { return fade->getComponent<eng::Image>()->color.a; }
};

TEST_F(GetIn, TheButtonShowsEveryPhysicsStepInThePointUnlessThePauseDialogIsOpen) {
    walkTo({0, 0, 10});
    EXPECT_TRUE(btn->activeSelf());
    EXPECT_EQ(enter->point.get(), point);
    gm().carbtn = true;  // the pause dialog opens and hides the button
    // The flag alone does not hide the button, so it is hidden by hand here. The 0.2 s that follow
    // would bring it back if the trigger ignored the flag.
    btn->setActive(false);
    step(0.2f);
    EXPECT_FALSE(btn->activeSelf());
    gm().carbtn = false;
    step(0.03f);
    EXPECT_TRUE(btn->activeSelf()) << "shown again on the next step in the trigger";
    walkTo({0, 0, 30});
    EXPECT_FALSE(btn->activeSelf());

    // Another trigger neither offers nor hides the button.
    trigger("Other", "Untagged", {0, 0, 50});
    walkTo({0, 0, 10});
    // One jump leaves the point and enters the other trigger: leaving hides the button and the
    // untagged trigger must not show it again. Below, the button is shown by hand to prove that
    // leaving the untagged trigger does not hide it either.
    walkTo({0, 0, 50});
    EXPECT_FALSE(btn->activeSelf());
    btn->setActive(true);
    walkTo({0, 0, 70});
    EXPECT_TRUE(btn->activeSelf());
}

TEST_F(GetIn, EnterSwitchesTheWalkerOffAndFadesThroughItsSteps) {
    walkTo({0, 0, 10});
    enter->Enter();
    // Destruction is only requested at this stage and no frame has run since Enter, so the
    // pointers can still be read.
    EXPECT_TRUE(point->isDestroyRequested());
    EXPECT_TRUE(c[8]->isDestroyRequested());
    for (int k : {0, 9, 1}) EXPECT_FALSE(c[k]->activeSelf()) << k;
    EXPECT_FALSE(btn->activeSelf());
    // The walker carries the component whose fade is still to run, so it is first made invisible
    // by scale; its active flag goes off by the end of the fade.
    EXPECT_EQ(scaleOf(walker), 0.0f);
    EXPECT_FALSE(gm().b_IsTimeEnable);
    EXPECT_TRUE(listenerPaused());
    EXPECT_TRUE(fade->activeSelf());

    std::vector<float> alphas{alpha()};
    float t = 0.0f, darkAt = -1.0f, doneAt = -1.0f;
    while (t < 1.0f) {
        frame();
        // A frame of 1/64 s is exact in binary, so the sum gathers no rounding error and t after n
        // frames is n/64.
        t += kFrame;
        // Only changes are recorded, so the frames spent waiting between two steps, and the long
        // hold, add no entries.
        if (alpha() != alphas.back()) alphas.push_back(alpha());
        if (darkAt < 0 && gm().carsno == 0) darkAt = t;
        if (doneAt < 0 && !fade->activeSelf()) doneAt = t;
    }
    // Each step moves alpha by 0.4 without clamping. The way up counts 0, 0.4, 0.8, 1.2; the way
    // down has its own counter starting at 1, so 1.2 is followed by 0.6, then 0.2 and -0.2.
    const std::vector<float> want{0.0f, 0.4f, 0.8f, 1.2f, 0.6f, 0.2f, -0.2f};
    ASSERT_EQ(alphas.size(), want.size());
    for (std::size_t k = 0; k < want.size(); ++k) EXPECT_NEAR(alphas[k], want[k], 1e-5f) << k;
    // Three 0.05 s steps and the 0.2 s hold, then three more steps; each wait
    // ends on the first frame past it.
    EXPECT_GE(darkAt, 0.35f - 1e-4f);
    // Four waits have passed by now and each can overrun by up to one frame, which gives 0.35 +
    // 4/64, about 0.41 s. The end of the fade below has seven waits behind it, hence seven frames
    // of slack.
    EXPECT_LE(darkAt, 0.35f + 4 * kFrame);
    EXPECT_GE(doneAt, 0.5f - 1e-4f);
    EXPECT_LE(doneAt, 0.5f + 7 * kFrame);
    EXPECT_FALSE(walker->activeSelf());
    EXPECT_TRUE(gm().FadeProcess);
    // Both counters are back at their starting values after the first fade of a level, which also
    // sets FadeProcess. The test with that flag already set shows the other outcome.
    EXPECT_EQ(enter->tranparancy, 0.0f);
    EXPECT_EQ(enter->tranparancy1, 1.0f);
}

TEST_F(GetIn, TheCarTakesOverOnlyInLevelOneAtTheFirstStage) {
    struct Case {
        int level, count;
        bool takesOver;
    };
    for (const Case k : {Case{1, 1, true}, Case{1, 2, false}, Case{2, 1, false}, Case{3, 1, false}}) {
        SCOPED_TRACE(testing::Message() << "level " << k.level << " count " << k.count);
        // Rebuilds the world for each case, since Enter destroys objects and the walker ends
        // switched off. SetUp also refills the fixture's pointers, so nothing from the previous
        // case may be kept across this call.
        TearDown();
        SetUp();
        gm().i_CurrentLevel = k.level;
        gm().count = k.count;
        auto& s = w->service<eng::CarSettings>();
        // Both flags start true so that the take-over clearing them can be told from their being
        // left alone.
        s.steerWithWheel = true;
        s.steerByTilt = true;
        gm().i = 2;
        walkTo({0, 0, 10});
        enter->Enter();
        step(1.0f);
        EXPECT_EQ(gm().carsno, k.takesOver ? 0 : -1);
        // Enter stops the countdown and pauses the listener in every case, but only the take-over
        // restores them. At level 2 the fade therefore ends with time still stopped and sound
        // still paused.
        EXPECT_EQ(gm().b_IsTimeEnable, k.takesOver);
        EXPECT_EQ(listenerPaused(), !k.takesOver);
        EXPECT_EQ(c[1]->getComponent<eng::Minimap>()->target.get(), k.takesOver ? c.at(4) : nullptr);
        for (int e : {1, 2, 3, 5, 6, 7}) EXPECT_EQ(c[e]->activeSelf(), k.takesOver) << e;
        EXPECT_EQ(scaleOf(c[2]), k.takesOver ? 1.0f : 0.0f);
        EXPECT_EQ(s.steerWithWheel, !k.takesOver);
        EXPECT_EQ(s.steerByTilt, !k.takesOver);
        EXPECT_EQ(gm().i, 2) << "no control-set code is written";
        EXPECT_FALSE(walker->activeSelf());
    }
}

TEST_F(GetIn, ALaterFadeOfTheLevelStartsFromWhereTheLastOneLeft) {
    gm().FadeProcess = true;  // an earlier fade of this level set it
    enter->Enter();
    step(1.0f);
    // With FadeProcess already set the counters are not put back to 0 and 1. They keep the end
    // values of this fade, three steps of 0.4 up from 0 and three down from 1, and the next fade
    // would begin there.
    EXPECT_NEAR(enter->tranparancy, 1.2f, 1e-5f);
    EXPECT_NEAR(enter->tranparancy1, -0.2f, 1e-5f);
}

TEST_F(GetIn, WithNothingFilledInEnterStillFades) {
    // An empty list and null references must not stop the sequence: the walker still goes and the
    // car index is still set.
    enter->controls = {};
    enter->btn = nullptr;
    enter->fadeImg = nullptr;
    enter->Enter();
    step(1.0f);
    EXPECT_FALSE(walker->activeSelf());
    EXPECT_EQ(gm().carsno, 0);
}

// ------------------------------------------------------------ mission triggers and the sit button

struct Missions : OnFoot {
    game::controlswitch* sw = nullptr;
    eng::RefList<eng::GameObject> c, points;
    eng::GameObject *cam = nullptr, *cam1 = nullptr, *sitbtn = nullptr;

    void SetUp() override {
        OnFoot::SetUp();
        c = objects("ctl", 14);
        for (int k : {6, 8}) c[k]->addComponent<eng::Rigidbody>()->isKinematic = true;
        for (int k : {7, 8, 12, 13}) c[k]->setActive(false);
        points = objects("marker", 12);
        // The hidden markers are exactly the ones Sit shows at some level in the table below, and
        // the visible ones are those it hides, so each swap changes two flags.
        for (int k : {1, 2, 4, 7, 9, 11}) points[k]->setActive(false);
        cam = w->createObject("WalkCam");
        cam1 = w->createObject("CarCam", nullptr, false);
        sitbtn = w->createObject("SitBtn", nullptr, false);
        sw = walker->addComponent<game::controlswitch>();
        sw->controls = c;
        sw->points = points;
        sw->cam = cam;
        sw->cam1 = cam1;
        sw->sitbtn = sitbtn;
        gm().b_IsTimeEnable = true;
        step(0.05f);
    }
    // Valid for controls 6 and 8 only, as SetUp gives a Rigidbody to no others.
    bool released(int k) { return !c[k]->getComponent<eng::Rigidbody>()->isKinematic; }
};

TEST_F(Missions, TheCashMachineTriggerSwitchesOverToItsScreen) {
    eng::GameObject* atm = trigger("Atm", "AtmOn", {0, 0, 10});
    walkTo({0, 0, 10});
    EXPECT_FALSE(atm->activeSelf());
    for (int k : {0, 1, 9, 10, 11}) EXPECT_FALSE(c[k]->activeSelf()) << k;
    for (int k : {7, 8}) EXPECT_TRUE(c[k]->activeSelf()) << k;
    EXPECT_FALSE(cam->activeSelf());
    EXPECT_FALSE(gm().b_IsTimeEnable);
    EXPECT_FALSE(sitbtn->activeSelf());
}

TEST_F(Missions, AMissionTriggerOffersTheSitButtonAndLeavingAnyTriggerTakesItAway) {
    trigger("Mission", "MissionCollider", {0, 0, 10});
    trigger("Plain", "Untagged", {0, 0, 30});
    walkTo({0, 0, 10});
    EXPECT_EQ(gm().point, 1);
    EXPECT_TRUE(sitbtn->activeSelf());
    walkTo({0, 0, 20});
    EXPECT_EQ(gm().point, 0);
    EXPECT_FALSE(sitbtn->activeSelf());

    walkTo({0, 0, 30});  // entering a plain trigger offers nothing
    EXPECT_FALSE(sitbtn->activeSelf());
    // Puts the offer back by hand while standing in the plain trigger. Leaving it must still clear
    // both values, because the exit does not depend on the tag.
    gm().point = 1;
    sitbtn->setActive(true);
    walkTo({0, 0, 40});
    EXPECT_EQ(gm().point, 0);
    EXPECT_FALSE(sitbtn->activeSelf());
}

TEST_F(Missions, SitByLevel) {
    struct Case {
        int level;
        // The marker loop starts at 0, so -1 matches nothing and all twelve markers must then stay
        // as they were, as at levels 2 and 6.
        int hidden, shown;  // markers, -1 none
        bool release;
    };
    const Case cases[] = {
        {1, 0, 1, false}, {2, -1, -1, false}, {3, 3, 2, true},  {4, 5, 4, true},
        {5, 6, 7, true},  {6, -1, -1, false}, {7, 8, 9, true},  {10, 10, 11, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.level);
        TearDown();
        SetUp();
        gm().i_CurrentLevel = k.level;
        gm().i = 1;
        gm().carsno = 3;
        std::vector<bool> before;
        for (auto& p : points) before.push_back(p->activeSelf());
        sw->Sit();
        for (int m = 0; m < 12; ++m) {
            // At level 3, for example, marker 3 must be off, marker 2 on, and the other ten equal
            // to the snapshot taken before Sit.
            const bool want = m == k.hidden ? false : m == k.shown ? true : before[static_cast<std::size_t>(m)];
            EXPECT_EQ(points[m]->activeSelf(), want) << "marker " << m;
        }
        EXPECT_EQ(released(6), k.release);
        EXPECT_EQ(released(8), k.release);
        // The steps of every level.
        EXPECT_EQ(gm().point, 1);
        EXPECT_EQ(gm().i, 2);
        EXPECT_EQ(gm().carsno, 3) << "the vehicle index stays";
        EXPECT_FALSE(cam->activeSelf());
        EXPECT_TRUE(cam1->activeSelf());
        EXPECT_FALSE(sitbtn->activeSelf());
        for (int e : {0, 1}) EXPECT_FALSE(c[e]->activeSelf()) << e;
        for (int e : {7, 12, 13}) EXPECT_TRUE(c[e]->activeSelf()) << e;
        EXPECT_EQ(scaleOf(c[2]), 1.0f);
        EXPECT_EQ(scaleOf(c[3]), 1.25f);
        EXPECT_EQ(scaleOf(c[4]), 1.25f);
        EXPECT_EQ(scaleOf(c[5]), 1.0f);
    }
}

TEST_F(Missions, SitSetsNoSteeringFlag) {
    auto& s = w->service<eng::CarSettings>();
    // One flag is set and the other is left off, so Sit changing either of them would show.
    s.steerByTilt = true;
    sw->Sit();
    EXPECT_TRUE(s.steerByTilt);
    EXPECT_FALSE(s.steerWithWheel);
}

// ------------------------------------------------------------ all controls off

struct AllOff : levelflow_test::VehicleEnd {
    game::controloff* off = nullptr;
    eng::RefList<eng::GameObject> c;

    void SetUp() override {
        VehicleEnd::SetUp();
        c = groups(7);
        // Starts away from the 4.5 that off() sets, so the change can be seen.
        c[5]->addComponent<eng::CarCamera>()->distance = 6.0f;
        off = w->find("GamePlay")->addComponent<game::controloff>();
        off->controls = c;
    }
};

TEST_F(AllOff, OffSwitchesEverythingOffAndTheCompleteDialogFollowsAQuarterSecondLater) {
    off->off();
    EXPECT_FALSE(gm().b_IsTimeEnable);
    EXPECT_EQ(c[5]->getComponent<eng::CarCamera>()->distance, 4.5f);
    // The entries are put away in different ways: 0 to 3 by scale, 4 and 6 by active flag, while 5
    // stays active because it carries the camera that is moved closer.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(scaleOf(c[k]), 0.0f) << k;
    EXPECT_FALSE(c[4]->activeSelf());
    EXPECT_FALSE(c[6]->activeSelf());
    EXPECT_TRUE(c[5]->activeSelf());
    EXPECT_FALSE(hudOn());
    EXPECT_TRUE(gm().gamewin);
    // The win is recorded at once but the dialog waits 0.25 s, so it is checked on both sides, at
    // 0.2 s and 0.3 s.
    step(0.2f);
    EXPECT_FALSE(shown("LevelCompleteDialog"));
    step(0.1f);
    EXPECT_TRUE(shown("LevelCompleteDialog"));
    EXPECT_EQ(gm().check1, 0);
}

TEST_F(AllOff, TheGuardTurnsALateWinIntoTimeOver) {
    struct Case {
        bool paused;
        int check1;
        const char* dialog;
        int codeAfter;
    };
    // With pause set, check1 decides. At 1 the time-over dialog appears and the code stays 1; at 0
    // the win goes through and the code becomes 2. The win without pause in the test above leaves
    // it at 0.
    for (const Case k : {Case{true, 1, "TimeOverDialog", 1}, Case{true, 0, "LevelCompleteDialog", 2}}) {
        SCOPED_TRACE(k.dialog);
        TearDown();
        SetUp();
        gm().pause = k.paused;
        gm().check1 = k.check1;
        off->off();
        step(0.3f);
        EXPECT_EQ(gm().check1, k.codeAfter);
        EXPECT_TRUE(shown(k.dialog));
    }
}

TEST_F(AllOff, WithoutItsObjectsOffStillWins) {
    // The win and its dialog must not depend on the control list, so an empty one only skips the
    // hiding.
    off->controls = {};
    off->off();
    step(0.3f);
    EXPECT_TRUE(gm().gamewin);
    EXPECT_TRUE(shown("LevelCompleteDialog"));
}

}  // namespace
