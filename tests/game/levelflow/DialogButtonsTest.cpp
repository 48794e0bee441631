/*
 * Presses the buttons of the gameplay dialogs by calling their handlers and checks what each
 * hides, restores or resets. A test starts a level, brings it into a paused or ended state, calls
 * the handler, and steps time so that dialogs can slide and scenes can load. Much of the result
 * depends on the control set, held in the manager's `i`, and on the level. Sliding dialogs end by
 * setting the time scale to zero, so handlers that leave them have to set time running again.
 */
#include <algorithm>
#include <vector>

#include "GameplayFixture.h"
#include "engine/audio/Audio.h"
#include "engine/packages/vehicles/CarCamera.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/sprites/Sprite.h"
#include "game/levelflow/fuel.h"

namespace levelflow_test {
namespace {

struct Buttons : Gameplay {
    void play(int level) {
        load(level);
        // End flags from an earlier level would still be in the shared manager, and PauseBtnUp()
        // does nothing after a game over, so they are cleared before each start.
        gm().gameover = gm().gamewin = gm().time = gm().pause = false;
        gc().okbtn();
    }
    // The control set that the layout buttons would have chosen.
    void useControlSet(int set) {
        // The handlers read the chosen set from `i`, while the groups on screen show it. Both are
        // set here so that they agree; set 2 also needs group 4 at full scale.
        gm().i = set;
        control(5)->setActive(set == 1);
        control(12)->setActive(set == 2);
        control(6)->setActive(set == 3);
        if (set == 2) control(4)->transform().setLocalScale({1, 1, 1});
    }
    bool kinematic(eng::GameObject* g) { return g->getComponent<eng::Rigidbody>()->isKinematic; }
    bool carCamera() { return gc().cam->getComponent<eng::CarCamera>()->enabled(); }
    bool listenerPaused() { return w->service<eng::Audio>().listenerPaused(); }
    eng::ClipRect fuelBar() { return control(8)->getComponent<eng::ClippedSprite>()->clipRect; }
    // Runs out the countdown and lets the time-over dialog slide in.
    void timeOut() {
        // Half a second remains, so the 3 s cover both the end of the countdown and the slide. The
        // two checks make sure the dialog has arrived and frozen the game before a test goes on.
        gm().timer = 0.5f;
        step(3.0f);
        ASSERT_TRUE(gm().time);
        ASSERT_EQ(w->time().timeScale(), 0.0f);
    }
};

struct SetCase {
    int set;
    std::vector<int> scaled;  // scaled to zero by the pause and back to one by Resume
    std::vector<int> off;     // switched off by the pause and on again by Resume
};

TEST_F(Buttons, PauseAndResumeHideAndRestoreTheActiveControlSet) {
    const SetCase cases[] = {
        {1, {2, 3}, {5}},
        {2, {4}, {12}},
        {3, {}, {6}},
    };
    for (const SetCase& c : cases) {
        SCOPED_TRACE(c.set);
        play(2);
        useControlSet(c.set);
        gc().PauseBtnUp();
        EXPECT_TRUE(gm().pause);
        EXPECT_TRUE(gm().carbtn);
        EXPECT_TRUE(gm().b_IsDialogOpened);
        EXPECT_FALSE(carCamera());
        EXPECT_TRUE(kinematic(gc().cars.at(1)));
        EXPECT_FALSE(gc().map->activeSelf());
        EXPECT_EQ(scaleOf(gc().TPS_Player_UI.get()), 0.0f);
        // These groups are hidden whichever set is active; the case adds the groups that belong to
        // its own set.
        for (int k : {0, 1, 7, 10, 16, 17, 19}) EXPECT_EQ(scaleOf(control(k)), 0.0f) << k;
        for (int k : {8, 13, 18}) EXPECT_FALSE(control(k)->activeSelf()) << k;
        for (int k : c.scaled) EXPECT_EQ(scaleOf(control(k)), 0.0f) << k;
        for (int k : c.off) EXPECT_FALSE(control(k)->activeSelf()) << k;
        EXPECT_EQ(hudParts(), 0);
        EXPECT_TRUE(listenerPaused());
        // Time must keep running while the dialog slides in, so the freeze is checked after the
        // slide and not right after the press.
        step(3.0f);
        EXPECT_EQ(local(obj("PauseDialog")).y, 0.0f);
        EXPECT_EQ(w->time().timeScale(), 0.0f) << "frozen once the dialog is in";

        gc().ResumeBtnUp();
        EXPECT_FALSE(gm().pause);
        EXPECT_FALSE(gm().carbtn);
        EXPECT_FALSE(gm().b_IsDialogOpened);
        EXPECT_EQ(w->time().timeScale(), 1.0f);
        EXPECT_FALSE(listenerPaused());
        EXPECT_FALSE(kinematic(gc().cars.at(1)));
        EXPECT_TRUE(gc().map->activeSelf());
        // Not everything the pause hid comes back: group 19 stays at zero scale and group 8 stays
        // off, as checked below.
        for (int k : {0, 1, 7, 10}) EXPECT_EQ(scaleOf(control(k)), 1.0f) << k;
        for (int k : c.scaled) EXPECT_EQ(scaleOf(control(k)), 1.0f) << k;
        for (int k : c.off) EXPECT_TRUE(control(k)->activeSelf()) << k;
        EXPECT_EQ(hudParts(), 4);
        EXPECT_FALSE(control(8)->activeSelf()) << "Resume leaves the fuel bar off";
        EXPECT_EQ(scaleOf(control(19)), 0.0f);
        // The car camera returns after a short delay, so it is still off right after Resume and on
        // 0.2 s later.
        EXPECT_FALSE(carCamera());
        step(0.2f);
        EXPECT_TRUE(carCamera());
        step(6.0f);
        EXPECT_EQ(local(obj("PauseDialog")).y, 15.0f);
    }
}

TEST_F(Buttons, PauseAfterACrashChangesNothing) {
    play(2);
    // The crash is set by hand. The pause button must then leave the HUD and the camera alone,
    // since the game over has its own dialog.
    gm().gameover = true;
    gc().PauseBtnUp();
    EXPECT_FALSE(gm().pause);
    EXPECT_FALSE(gm().carbtn);
    EXPECT_EQ(hudParts(), 4);
    EXPECT_TRUE(carCamera());
}

struct ResumeGroupCase {
    int level;
    int count;
    int group;  // the one group Resume brings back
};

TEST_F(Buttons, ResumeInTheGroupLevelsRestoresOnlyTheirGroup) {
    const ResumeGroupCase cases[] = {{5, 1, 16}, {7, 1, 16}, {8, 1, 16}, {6, 5, 16}, {9, 1, 17}};
    for (const ResumeGroupCase& c : cases) {
        SCOPED_TRACE(c.level);
        play(c.level);
        // The group to restore is chosen from the level together with this count, which is why
        // level 6 is tried with 5.
        gm().count = c.count;
        gc().PauseBtnUp();
        gc().ResumeBtnUp();
        EXPECT_EQ(scaleOf(control(c.group)), 1.0f);
        EXPECT_FALSE(gc().map->activeSelf());
        EXPECT_EQ(scaleOf(control(0)), 0.0f);
    }
}

struct ContinueCase {
    int set;
    bool group0On, mapOn, bodiesReleased;
    // Compared for set 2 alone; the zeros in the other rows are not checked.
    float group1Scale;
};

TEST_F(Buttons, ContinueAfterTimeOverAddsThirtySecondsAndFillsTheTankInEveryControlSet) {
    const ContinueCase cases[] = {
        {1, true, false, false, 0.0f},
        {2, false, true, true, 1.25f},
        {3, false, false, false, 0.0f},
    };
    for (const ContinueCase& c : cases) {
        SCOPED_TRACE(c.set);
        play(2);
        useControlSet(c.set);
        // Switched off by hand so that set 1 can be seen switching it on, while the other two
        // leave it off.
        control(0)->setActive(false);
        // An empty tank and used-up counters, so that each value reset by Continue differs from
        // its expected result beforehand.
        gm().fuelamount = 0.0f;
        gm().fuelend = true;
        gm().popcheck = 1;
        gm().point = 2;
        control(8)->getComponent<eng::ClippedSprite>()->clipRect = {0, 0, 0, 1};
        timeOut();
        const float left = gm().timer;
        // The run-out countdown can leave this mark set. It is cleared so that Continue is tested
        // with the time-over flag alone.
        gm().gameover = false;

        gc().unlock1();
        EXPECT_EQ(w->time().timeScale(), 1.0f);
        EXPECT_FALSE(listenerPaused());
        step(0.5f);
        EXPECT_EQ(local(obj("TimeOverDialog")).y, -15.0f);
        EXPECT_FALSE(gm().time);
        EXPECT_FALSE(gm().gameover);
        EXPECT_TRUE(gm().b_IsTimeEnable);
        // 30 s added when the dialog has left (0.25 s), then counted down for the rest of the step.
        EXPECT_NEAR(gm().timer, left + 30.0f - 0.25f, 0.05f);
        EXPECT_EQ(gm().check1, 0);
        EXPECT_EQ(gm().popcheck, 0);
        EXPECT_EQ(gm().point, 0);
        EXPECT_FALSE(gm().fuelend);
        EXPECT_FALSE(gc().adscheck);
        EXPECT_EQ(hudParts(), 4);
        EXPECT_FLOAT_EQ(gm().fuelamount, 1.0f);
        EXPECT_EQ(fuelBar(), (eng::ClipRect{0, 0, 1, 1}));
        EXPECT_EQ(control(0)->activeSelf(), c.group0On);
        EXPECT_EQ(gc().map->activeSelf(), c.mapOn);
        if (c.set == 2) {
            EXPECT_EQ(scaleOf(control(1)), c.group1Scale);
            EXPECT_EQ(scaleOf(control(3)), 1.0f);
            EXPECT_TRUE(control(7)->activeSelf());
        }
        // Set 2 alone frees the bodies; with the others they stay kinematic, just as the pause
        // left them.
        for (int k = 12; k <= 17; ++k) EXPECT_EQ(kinematic(gc().things.at(k)), !c.bodiesReleased) << k;
        EXPECT_EQ(kinematic(gc().things.at(0)), !c.bodiesReleased);
    }
}

TEST_F(Buttons, ContinueAfterAnEmptyTankDoesNotEndTheLevelAgain) {
    play(2);
    useControlSet(1);
    // This component watches the tank and keeps running after Continue. If the tank were not
    // refilled, it would end the level a second time, which the log count below would show as 2.
    gc().cars.at(1)->addComponent<game::fuel>();
    gm().fuelamount = 0.0f;
    step(3.0f);
    ASSERT_EQ(w->log().count("GameOverDialog shown"), 1u);
    gc().unlock1();
    step(2.0f);
    EXPECT_FALSE(gm().gameover);
    EXPECT_FALSE(gm().fuelend);
    EXPECT_EQ(w->log().count("GameOverDialog shown"), 1u);
    EXPECT_EQ(w->time().timeScale(), 1.0f);
}

TEST_F(Buttons, ContinueAfterGameOverInLevelSevenReleasesItsProps) {
    play(7);
    useControlSet(2);
    gm().gameover = true;
    gc().ShowGameOverDialog();
    step(3.0f);
    gc().unlock1();
    step(0.5f);
    EXPECT_FALSE(gm().gameover);
    EXPECT_EQ(local(obj("GameOverDialog")).y, -15.0f);
    // Level 7 frees its own props, 24 to 26 and thing 0, and leaves the others held, even though
    // control set 2 is active.
    for (int k : {0, 24, 25, 26}) EXPECT_FALSE(kinematic(gc().things.at(k))) << k;
    for (int k : {12, 18, 23}) EXPECT_TRUE(kinematic(gc().things.at(k))) << k;
    EXPECT_FALSE(kinematic(gc().cars.at(0)));
}

TEST_F(Buttons, ContinueWithNeitherFlagOnlyRestartsTime) {
    play(3);
    timeOut();
    // Without the flag, Continue sets time running but does not move the dialog away or switch the
    // countdown back on.
    gm().time = false;
    gc().unlock1();
    EXPECT_EQ(w->time().timeScale(), 1.0f);
    step(1.0f);
    EXPECT_EQ(local(obj("TimeOverDialog")).y, 0.0f);
    EXPECT_FALSE(gm().b_IsTimeEnable);
}

TEST_F(Buttons, NextGoesThroughItsZeroLengthSlideToTheSelectionScene) {
    gm().i_GameMode = 2;
    play(4);
    gm().gamewin = true;
    gc().ShowLevelCompleteDialog();
    step(4.0f);
    ASSERT_EQ(w->time().timeScale(), 0.0f);
    // Set to values other than the defaults, so that their reset by Next can be seen.
    gm().FadeProcess = true;
    gm().i = 3;
    gc().NextLevelBtnUp();
    EXPECT_EQ(w->time().timeScale(), 1.0f);
    // The scene does not change inside the call; the slide has to finish first, which takes a few
    // frames even at zero length.
    EXPECT_EQ(w->activeSceneIndex(), 2);
    test::frames(*w, 3, kFrame);
    EXPECT_EQ(w->activeSceneIndex(), 1);
    EXPECT_EQ(gm().i_CurrentLevel, 5);
    EXPECT_TRUE(gm().nextlevel);
    EXPECT_FALSE(gm().gamewin);
    EXPECT_FALSE(gm().FadeProcess);
    EXPECT_FALSE(gm().b_IsTimeEnable);
    EXPECT_EQ(gm().i, 1);
    EXPECT_EQ(gm().i_GameMode, 1) << "the next level is a timed one";
}

TEST_F(Buttons, ReplayAndMenuLeaveWithTheEndStateCleared) {
    play(6);
    timeOut();
    // Set by hand on top of the time-over state, so that one press of Replay has several marks to
    // clear.
    gm().check1 = 1;
    gm().gamewin = true;
    gc().ReplayBtnUp();
    EXPECT_FALSE(listenerPaused());
    EXPECT_EQ(w->time().timeScale(), 1.0f);
    EXPECT_FALSE(gm().time);
    EXPECT_FALSE(gm().gamewin);
    EXPECT_EQ(gm().check1, 0);
    frame();
    EXPECT_EQ(w->activeSceneIndex(), 2);
    EXPECT_EQ(gm().i_CurrentLevel, 6);
    EXPECT_TRUE(obj("BriefingPanel")->activeSelf()) << "the level is set up again";

    gm().i_GameMode = 2;
    // Replay has set the level up again with its briefing, so it must be started once more before
    // it can be paused.
    gc().okbtn();
    gc().PauseBtnUp();
    gc().MenuBtnUp();
    EXPECT_TRUE(listenerPaused()) << "Menu leaves the listener as it was";
    EXPECT_FALSE(gm().pause);
    EXPECT_FALSE(gm().b_IsDialogOpened);
    EXPECT_EQ(gm().i_CurrentLevel, 1);
    EXPECT_EQ(gm().i_GameMode, 1);
    frame();
    EXPECT_EQ(w->activeSceneIndex(), 0);
}

TEST_F(Buttons, AfterAFreeDriveTheNextLevelStartsItsCountdown) {
    load(2);
    gc().FreeLevelUp();
    frame();
    EXPECT_EQ(gm().i_GameMode, 2);
    ASSERT_EQ(w->activeSceneIndex(), 2);
    // The reloaded scene set the level up again; free drive shows the icons only.
    gc().okbtn();
    EXPECT_FALSE(gm().b_IsTimeEnable);
    // Menu puts the game mode back from 2 to 1. Without that, level 3 would start as a free drive
    // too, with no countdown.
    gc().MenuBtnUp();
    frame();
    load(3);
    gc().okbtn();
    EXPECT_TRUE(gm().b_IsTimeEnable);
    EXPECT_TRUE(gc().start_);
}

struct ConoffCase {
    int level;
    std::vector<int> on;
    // The prop switched on beforehand to see conoff() switch it off; -1 means the level has none.
    int off;
};

TEST_F(Buttons, ConoffGivesTheDrivingControlsBackAndSwitchesTheLevelsProps) {
    const ConoffCase cases[] = {{2, {2, 4, 3}, 1}, {6, {2, 5, 7}, 6}, {8, {2, 5, 12}, 11}, {9, {2, 5, 10}, 9},
                                {3, {}, -1}};
    for (const ConoffCase& c : cases) {
        SCOPED_TRACE(c.level);
        play(c.level);
        if (c.off >= 0) gc().things.at(c.off)->setActive(true);
        gm().b_IsTimeEnable = false;
        gc().conoff();
        EXPECT_EQ(gm().i, 2);
        EXPECT_TRUE(gm().b_IsTimeEnable);
        EXPECT_EQ(scaleOf(control(2)), 1.25f);
        EXPECT_EQ(scaleOf(control(4)), 1.0f);
        EXPECT_TRUE(control(7)->activeSelf());
        EXPECT_FALSE(kinematic(gc().things.at(0)));
        // Goes through all twelve, so a prop that is wrongly on fails as well. In level 2, things
        // 2, 3 and 4 must be on and the other nine off.
        for (int k = 1; k <= 12; ++k) {
            const bool on = std::count(c.on.begin(), c.on.end(), k) > 0;
            EXPECT_EQ(gc().things.at(k)->activeSelf(), on) << k;
        }
    }
}

TEST_F(Buttons, SmallHandlers) {
    play(3);
    const float t = gm().timer;
    gc().timeing();
    EXPECT_EQ(gm().timer, t + 10.0f);

    gm().fuelamount = 0.3f;
    // The refill depends on `i`: with 1 the tank stays at 0.3, with 2 it is filled to 1.
    gm().i = 1;
    gc().videoad();
    EXPECT_EQ(gm().fuelamount, 0.3f);
    gm().i = 2;
    gc().videoad();
    EXPECT_EQ(gm().fuelamount, 1.0f);

    // These two handlers are a pair: the first freezes time and silences the listener, the second
    // undoes both.
    gc().times1();
    EXPECT_EQ(w->time().timeScale(), 0.0f);
    EXPECT_TRUE(listenerPaused());
    gc().times11();
    EXPECT_EQ(w->time().timeScale(), 1.0f);
    EXPECT_FALSE(listenerPaused());

    gc().fuelstop();
    EXPECT_TRUE(gc().things.at(0)->activeSelf());
    EXPECT_TRUE(gc().things.at(1)->activeSelf());
    gc().resetcar();
    EXPECT_EQ(local(gc().position.get()), (eng::Vec3{243.8f, 2.38f, 142.95f}));
    EXPECT_EQ(gc().position->transform().localEulerAngles(), (eng::Vec3{0, 90, 0}));
    gc().indicat();
    gc().connection();
    EXPECT_FALSE(obj("Indicator")->activeSelf());
    EXPECT_FALSE(obj("Connector")->activeSelf());
}

}  // namespace
}  // namespace levelflow_test
