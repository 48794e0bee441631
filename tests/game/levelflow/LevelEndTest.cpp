/*
 * Checks how a level ends: by a win, a failure or the countdown running out, with and without a
 * pause in between. A test loads a level, presses the briefing's OK, sets the flags in GameManager
 * that a mission would set, and then calls a guard or a dialog method or lets frames run. Results
 * are read from the flags, from the log, which gets one "shown" entry per dialog request, and from
 * the dialog's position once its slide is over. Flags outlast a reload, so tests that play several
 * rounds must set or clear them each time.
 */
#include <ostream>
#include <string>

#include "GameplayFixture.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Prefs.h"
#include "engine/ui/sprites/SpriteButton.h"
#include "engine/ui/sprites/TextMesh.h"
#include "game/levelflow/MissionHelpers.h"

namespace levelflow_test {
namespace {

using game::FailDialog;
using game::FailGuard;
using game::WinGuard;

struct LevelEnd : Gameplay {
    // Loads the level and presses the briefing's OK.
    void play(int level) {
        load(level);
        gc().okbtn();
    }
    // The dialog stands in view (its slide has ended).
    bool inView(const char* dialog) {
        // The comparison is exact, so a dialog still a fraction short of the centre does not count
        // as in view.
        const eng::Vec3 p = local(obj(dialog));
        return p.x == 0.0f && p.y == 0.0f;
    }
    // Counts since the log was last cleared, so a test with several rounds has to clear it or the
    // counts add up.
    std::size_t shows(const char* dialog) { return w->log().count(std::string(dialog) + " shown"); }
    bool pauseButton() { return obj("PauseBtn")->getComponent<eng::SpriteButton>()->enabled(); }
    // Both halves are needed: the time scale stops the game clock, while sound is paused
    // separately through the audio listener.
    bool frozen() { return w->time().timeScale() == 0.0f && w->service<eng::Audio>().listenerPaused(); }
};

struct CompleteCase {
    int level;
    const char* dialog;
    const char* unlocked;  // key written false (null: none)
    int camera;            // cut-scene camera switched off (0: none)
};

// Each round starts from 100 dollars and must end at 600, a reward of 500 whatever the level.
// Level 10 differs from the others: it shows the game-complete dialog and writes no unlock key.
TEST_F(LevelEnd, CompletingPaysTheRewardUnlocksTheNextLevelAndSlidesTheDialogInOnce) {
    const CompleteCase cases[] = {
        {3, "LevelCompleteDialog", "LEVEL_4_LOCKED", 3},
        {7, "LevelCompleteDialog", "LEVEL_8_LOCKED", 7},
        {10, "GameCompleteDialog", nullptr, 0},
        {11, "LevelCompleteDialog", "LEVEL_12_LOCKED", 0},
    };
    addSoundManager();
    for (const CompleteCase& c : cases) {
        SCOPED_TRACE(c.level);
        w->prefs().setInt("Dollars", 100);
        // Set to locked before each round, so a changed value can only come from the round itself.
        w->prefs().setInt("LEVEL_11_LOCKED", 1);
        play(c.level);
        // The level camera is switched on and the head-up camera off beforehand, the reverse of
        // what completing must leave, so both later checks see a real change.
        if (c.camera) obj("CameraLevel" + std::to_string(c.camera))->setActive(true);
        obj("HudCamera")->setActive(false);
        const int cuesBefore = cues();

        gc().ShowLevelCompleteDialog();
        EXPECT_TRUE(gc().win);
        EXPECT_EQ(w->prefs().getInt("Dollars"), 600);
        if (c.unlocked) {
            EXPECT_TRUE(w->prefs().hasKey(c.unlocked));
            // The default of 1 makes a missing key read as locked, so only a written 0 passes.
            EXPECT_EQ(w->prefs().getInt(c.unlocked, 1), 0);
        }
        EXPECT_EQ(w->prefs().getInt("LEVEL_11_LOCKED"), 1) << "level 10 never unlocks 11";
        EXPECT_EQ(cues() - cuesBefore, 1);
        EXPECT_EQ(scaleOf(control(19)), 0.0f);
        EXPECT_EQ(scaleOf(control(4)), 0.0f);
        if (c.camera) {
            EXPECT_FALSE(obj("CameraLevel" + std::to_string(c.camera))->activeSelf());
        }
        EXPECT_TRUE(obj("HudCamera")->activeSelf());

        // Completing again, directly or through the guard, must change nothing: the dollars stay
        // at 600 and the cue count stays one above its start.
        gc().ShowLevelCompleteDialog();
        game::levelEndGuard(*w);
        EXPECT_EQ(w->prefs().getInt("Dollars"), 600) << "paid once";
        EXPECT_EQ(cues() - cuesBefore, 1);

        step(4.0f);
        EXPECT_TRUE(inView(c.dialog));
        EXPECT_TRUE(frozen()) << "the game stops behind the dialog";
        EXPECT_TRUE(gc().adscheck);
    }
}

// With b_IsGameOver set, the call still marks the controller as won but stops before the reward
// and the dialog, so win alone does not prove that a level was paid.
TEST_F(LevelEnd, NoCompleteDialogOnceTheCountdownHasEndedTheGame) {
    play(20);
    w->prefs().setInt("Dollars", 100);
    gm().b_IsGameOver = true;
    gc().ShowLevelCompleteDialog();
    EXPECT_TRUE(gc().win);
    EXPECT_EQ(w->prefs().getInt("Dollars"), 100);
    EXPECT_EQ(shows("LevelCompleteDialog"), 0u);
}

struct FailCase {
    // A pointer to member, so one loop body can run the three dialog methods on the controller of
    // whichever scene is loaded.
    void (game::GameController::*op)();
    const char* dialog;
    bool timeArrowOff;
};

TEST_F(LevelEnd, FailDialogsTakeTheControlsAwayAndFreezeTheGameOnce) {
    const FailCase cases[] = {
        {&game::GameController::ShowTimeOver, "TimeOverDialog", true},
        {&game::GameController::ShowGameOverDialog, "GameOverDialog", false},
        {&game::GameController::ShowLevelOverDialog, "LevelOverDialog", false},
    };
    addSoundManager();
    for (const FailCase& c : cases) {
        SCOPED_TRACE(c.dialog);
        play(2);
        const int cuesBefore = cues();
        // Remembered instead of assumed false, because loading a scene does not clear gamewin; the
        // check is that the dialog leaves it alone.
        const bool before = gm().gamewin;
        (gc().*c.op)();
        EXPECT_EQ(scaleOf(control(19)), 0.0f);
        for (int k = 13; k <= 17; ++k) EXPECT_FALSE(control(k)->activeSelf()) << k;
        EXPECT_FALSE(gc().map->activeSelf());
        EXPECT_EQ(hudParts(), 0);
        EXPECT_EQ(obj("TimeArrow")->activeSelf(), !c.timeArrowOff);
        EXPECT_EQ(gm().gamewin, before);
        EXPECT_FALSE(gm().gameover) << "the callers set the flags";
        EXPECT_EQ(cues() - cuesBefore, 1);
        step(3.0f);
        EXPECT_TRUE(inView(c.dialog));
        EXPECT_TRUE(frozen());

        // No guard of their own: a second report plays the cue again, but the
        // interstitial and the freeze come once per attempt.
        w->time().setTimeScale(1.0f);
        (gc().*c.op)();
        EXPECT_EQ(cues() - cuesBefore, 2);
        step(3.0f);
        // The time scale was put back to 1 before the second report, and it is still 1 after three
        // seconds, which shows that no second freeze came.
        EXPECT_EQ(w->time().timeScale(), 1.0f);
    }
}

// One row is the state before the guard runs and what it must leave. check1 carries the guard's
// decision: 0 is the plain case, 1 a win that met the end of the time, 2 a win reported during a
// pause or after gameover.
struct WinGuardCase {
    WinGuard variant;
    bool gameover, time, pause;
    int check1;
    int check1After;
    bool complete;  // the complete dialog (else the time-over dialog, or nothing when neither)
    bool timeOver;
    bool gamewinAfter;
};

// The variants differ in what blocks a win. With pause set and check1 at 0, standard moves check1
// to 2 and completes at once, while plain does nothing. With gameover set and check1 at 1,
// complete shows time over, while plain shows no dialog. Code 1 alone blocks nothing: the fifth
// row has it without time or gameover and still completes.
TEST_F(LevelEnd, LevelEndGuardCodesAndDialogs) {
    const WinGuardCase cases[] = {
        {WinGuard::standard, false, false, false, 0, 0, true, false, false},
        {WinGuard::standard, false, false, true, 0, 2, true, false, false},
        {WinGuard::standard, true, false, false, 0, 2, true, false, false},
        {WinGuard::standard, false, true, false, 1, 1, false, true, false},
        {WinGuard::standard, false, false, false, 1, 1, true, false, false},
        {WinGuard::complete, false, false, false, 0, 0, true, false, true},
        {WinGuard::complete, false, true, false, 1, 1, false, true, false},
        {WinGuard::complete, true, false, false, 1, 1, false, true, false},
        {WinGuard::plain, false, false, false, 0, 0, true, false, true},
        {WinGuard::plain, false, false, true, 0, 0, false, false, false},
        {WinGuard::plain, true, false, false, 1, 1, false, false, false},
    };
    for (const WinGuardCase& c : cases) {
        // The row's index in the array, since variants repeat and would not tell the rows apart.
        SCOPED_TRACE(&c - cases);
        play(3);
        // Cleared after the level has started, so the dialog counts below belong to the guard
        // alone.
        w->log().clear();
        gm().gamewin = false;  // the scene start leaves the end flags to the dialog buttons
        gm().gameover = c.gameover;
        gm().time = c.time;
        gm().pause = c.pause;
        gm().check1 = c.check1;
        game::levelEndGuard(*w, c.variant);
        EXPECT_EQ(gm().check1, c.check1After);
        EXPECT_EQ(gc().win, c.complete);
        EXPECT_EQ(shows("TimeOverDialog"), c.timeOver ? 1u : 0u);
        EXPECT_EQ(gm().gamewin, c.gamewinAfter);
        // In the row with gameover set, time was false before the call, so here the guard itself
        // must have raised it.
        if (c.variant == WinGuard::complete && c.timeOver) {
            EXPECT_TRUE(gm().time);
        }
    }
}

// The three inputs can each refuse the dialog, depending on the variant; the last three fields are
// the marks that a shown dialog leaves behind.
struct FailGuardCase {
    FailGuard variant;
    bool gamewin, pause, time;
    bool shown;
    int popcheck;
    bool gameover, falling;
};

// The rows show plain refusing on a win or a pause, latched on time and caught on a win, while
// unguarded shows the dialog with all three set. Only latched sets popcheck, only caught sets
// falling, and both of them raise gameover.
TEST_F(LevelEnd, LevelFailGuardVariants) {
    const FailGuardCase cases[] = {
        {FailGuard::plain, false, false, false, true, 0, false, false},
        {FailGuard::plain, true, false, false, false, 0, false, false},
        {FailGuard::plain, false, true, false, false, 0, false, false},
        {FailGuard::latched, false, false, false, true, 1, true, false},
        {FailGuard::latched, false, false, true, false, 0, false, false},
        {FailGuard::caught, false, false, false, true, 0, true, true},
        {FailGuard::caught, true, false, false, false, 0, false, false},
        {FailGuard::unguarded, true, true, true, true, 0, false, false},
    };
    for (const FailGuardCase& c : cases) {
        SCOPED_TRACE(&c - cases);
        play(4);
        w->log().clear();
        // Set after play, so that nothing in the level's start can alter the inputs of the row.
        // popcheck and falling are not set here: the rows count on the reload to put them back.
        gm().gamewin = c.gamewin;
        gm().pause = c.pause;
        gm().time = c.time;
        gm().gameover = false;
        EXPECT_EQ(game::levelFailGuard(*w, c.variant), c.shown);
        EXPECT_EQ(shows("GameOverDialog"), c.shown ? 1u : 0u);
        EXPECT_EQ(gm().popcheck, c.popcheck);
        EXPECT_EQ(gm().gameover, c.gameover);
        EXPECT_EQ(gm().falling, c.falling);
        EXPECT_EQ(pauseButton(), !c.shown);
    }
    // The last row left all three flags set, and plain would refuse the dialog with gamewin or
    // pause still on.
    gm().gamewin = gm().pause = gm().time = false;
    play(4);
    // The third argument swaps the dialog; without it the rows above got GameOverDialog.
    EXPECT_TRUE(game::levelFailGuard(*w, FailGuard::plain, FailDialog::levelOver));
    EXPECT_EQ(shows("LevelOverDialog"), 1u);
}

TEST_F(LevelEnd, TheCountdownRunningOutShowsTheTimeOverDialog) {
    play(5);
    // Four frames of 1/64 s would take the timer from 1.03125 to 0.96875, so time over comes as
    // the last whole second is broken, when the text already reads 00:00, and not at zero.
    gm().timer = 1.0f + 2 * kFrame;
    step(4 * kFrame);
    EXPECT_TRUE(gm().time);
    EXPECT_FALSE(pauseButton());
    EXPECT_FALSE(gm().blink);
    EXPECT_FALSE(gm().b_IsTimeEnable);
    // No win was pending, so the code stays 0; the next test has one pending and gets 1.
    EXPECT_EQ(gm().check1, 0);
    EXPECT_EQ(obj("TimerText")->getComponent<eng::TextMesh>()->text, "00:00");
    EXPECT_EQ(shows("TimeOverDialog"), 2u) << "the check asks twice in the frame";
    EXPECT_FALSE(obj("TimerText")->getComponent<eng::AudioSource>()->isPlaying());
    step(3.0f);
    EXPECT_TRUE(inView("TimeOverDialog"));
    EXPECT_TRUE(frozen());
    EXPECT_FALSE(gm().b_IsGameOver);
}

TEST_F(LevelEnd, AWinPendingWhenTheTimeRunsOutEndsAsTimeOver) {
    play(5);
    gm().gamewin = true;
    // Already under the one-second mark, so a single frame is enough to end the time.
    gm().timer = 0.9f;
    frame();
    EXPECT_EQ(gm().check1, 1);
    EXPECT_TRUE(gm().time);
    EXPECT_EQ(shows("TimeOverDialog"), 2u);
    // The mission's guard comes later: time over again, never the complete dialog.
    game::levelEndGuard(*w);
    EXPECT_EQ(shows("TimeOverDialog"), 3u);
    EXPECT_FALSE(gc().win);
}

TEST_F(LevelEnd, AWinReportedDuringThePauseCompletesAtOnce) {
    play(3);
    gc().PauseBtnUp();
    gm().gamewin = true;
    // The guard does not wait for Resume: it records the pause as code 2 and shows the dialog in
    // the same call, without a frame in between.
    game::levelEndGuard(*w);
    EXPECT_EQ(gm().check1, 2);
    EXPECT_TRUE(gc().win);
    EXPECT_EQ(shows("LevelCompleteDialog"), 1u);
}

TEST_F(LevelEnd, CodeTwoLetsTheFrameCheckShowTheCompleteDialog) {
    play(3);
    gm().gamewin = true;
    gm().check1 = 2;
    // Set directly and not through PauseBtnUp, so no pause dialog slides in and the time scale is
    // untouched; the flag alone must hold the check back.
    gm().pause = true;
    frame();
    EXPECT_FALSE(gc().win) << "not while paused";
    gm().pause = false;
    frame();
    EXPECT_TRUE(gc().win);
}

TEST_F(LevelEnd, TheTimeRunningOutDuringThePauseWaitsForResume) {
    play(5);
    gc().PauseBtnUp();
    gm().timer = 0.9f;
    // The pause dialog has only begun to slide, so the game clock still runs in this frame and the
    // pause flag has to keep time over away.
    frame();
    EXPECT_EQ(shows("TimeOverDialog"), 0u);
    EXPECT_EQ(gm().check1, 0);
    EXPECT_TRUE(gm().b_IsTimeEnable) << "the countdown is held, not stopped for good";
    gc().ResumeBtnUp();
    gm().timer = 0.9f;
    frame();
    EXPECT_TRUE(gm().time);
    EXPECT_EQ(shows("TimeOverDialog"), 2u);
}

// What the player is left with once the countdown has run out and the pause is over.
struct TimeOutSeen {
    bool time, gameover, countdownEnded, countdownOn, blink;
    int check1;
    std::size_t timeOverShows;
    bool timeOverInView, frozen, pauseButton;
    // Compares all ten fields in one go, so a field added to the struct joins the comparison
    // without further code.
    bool operator==(const TimeOutSeen&) const = default;
};

// GoogleTest uses this to print a mismatch; without it a failure would show only raw bytes.
std::ostream& operator<<(std::ostream& os, const TimeOutSeen& s) {
    return os << "time " << s.time << ", gameover " << s.gameover << ", b_IsGameOver " << s.countdownEnded
              << ", b_IsTimeEnable " << s.countdownOn << ", blink " << s.blink << ", check1 " << s.check1
              << ", time-over shows " << s.timeOverShows << ", in view " << s.timeOverInView << ", frozen "
              << s.frozen << ", pause button " << s.pauseButton;
}

struct PauseTimeOut : LevelEnd {
    // Pauses with `left` seconds on the countdown and waits until the dialog has slid in.
    void pauseUntilFrozen(float left) {
        // Set before the pause begins, since the countdown goes on during the slide: with 10 s
        // here about 7.5 s are left at the freeze.
        gm().timer = left;
        gc().PauseBtnUp();
        ASSERT_TRUE(gm().pause);
        step(3.0f);
        ASSERT_TRUE(inView("PauseDialog"));
        ASSERT_EQ(w->time().timeScale(), 0.0f);
    }
    TimeOutSeen resumeAndSee() {
        gc().ResumeBtnUp();
        // Long enough for a time-over dialog to slide in and freeze the game, so the snapshot
        // shows a settled state.
        step(3.0f);
        return {gm().time,
                gm().gameover,
                gm().b_IsGameOver,
                gm().b_IsTimeEnable,
                gm().blink,
                gm().check1,
                shows("TimeOverDialog"),
                inView("TimeOverDialog"),
                frozen(),
                pauseButton()};
    }
    // The scene start leaves the end flags to the dialog buttons.
    void start(int level) {
        // The round before may have ended in time over or a win, and those flags outlast the
        // reload.
        gm().gameover = gm().gamewin = gm().time = gm().pause = false;
        play(level);
        w->log().clear();
    }
};

// The slide of "PauseDialog" (15 units at speed 6) runs 2.5 s of game time, so a
// pause with less than that left lets the countdown pass zero before the freeze.
TEST_F(PauseTimeOut, PausingInTheLastSecondsEndsAsTimeOverAfterResume) {
    // All four values fall under the one-second mark within the 2.5 s slide. Even 3.0 leaves just
    // 0.5 s at the freeze, though it never reaches zero.
    const float moments[] = {1.0f + 2 * kFrame, 1.5f, 2.25f, 3.0f};
    for (int level : {1, 8, 16}) {
        SCOPED_TRACE(level);
        // The countdown running out while the game is frozen behind the pause.
        start(level);
        pauseUntilFrozen(10.0f);
        // Written while the clock stands still, so time over can come only after Resume. This run
        // is the reference that the shorter pauses must match.
        gm().timer = 0.9f;
        const TimeOutSeen expected = resumeAndSee();
        // Checks the reference itself; otherwise two equally wrong results would compare as equal.
        ASSERT_TRUE(expected.time && expected.timeOverInView && expected.frozen) << expected;

        for (float left : moments) {
            SCOPED_TRACE(left);
            start(level);
            pauseUntilFrozen(left);
            EXPECT_EQ(shows("TimeOverDialog"), 0u) << "no dialog over the pause";
            EXPECT_FALSE(gm().gameover);
            EXPECT_FALSE(gm().b_IsGameOver);
            // The comparison includes the number of shows, so time over asked for during the
            // pause, or once too often after it, fails here.
            EXPECT_EQ(resumeAndSee(), expected);
            EXPECT_EQ(obj("TimerText")->getComponent<eng::TextMesh>()->text, "00:00");

            // Continue gives 30 s more, and the pause works again.
            gc().unlock1();
            step(1.0f);
            EXPECT_FALSE(gm().time);
            EXPECT_TRUE(gm().b_IsTimeEnable);
            EXPECT_GT(gm().timer, 29.0f);
            EXPECT_TRUE(pauseButton());
            // Pausing is refused once the game is over, so a successful second pause shows that
            // Continue has brought the level fully back into play.
            gc().PauseBtnUp();
            EXPECT_TRUE(gm().pause);
            step(3.0f);
            EXPECT_TRUE(inView("PauseDialog"));
            EXPECT_TRUE(frozen());
        }
    }
}

struct TimeLeftCase {
    int level;
    bool win;  // the mission is won after Resume (else the countdown runs out)
};

TEST_F(PauseTimeOut, ALevelResumedWithTimeLeftStillEndsNormally) {
    const TimeLeftCase cases[] = {{1, false}, {8, false}, {16, false}, {1, true}, {16, true}};
    for (const TimeLeftCase& c : cases) {
        SCOPED_TRACE(c.level);
        SCOPED_TRACE(c.win);
        start(c.level);
        pauseUntilFrozen(12.0f);  // 9.5 s left once frozen
        gc().ResumeBtnUp();
        step(1.0f);
        EXPECT_EQ(shows("TimeOverDialog"), 0u);
        EXPECT_TRUE(gm().b_IsTimeEnable);
        if (c.win) {
            // The test plays the mission's part: it raises the flag and then calls the guard.
            gm().gamewin = true;
            game::levelEndGuard(*w);
            step(4.0f);
            EXPECT_TRUE(gc().win);
            EXPECT_TRUE(inView("LevelCompleteDialog"));
            EXPECT_FALSE(gm().time);
        } else {
            // About 8.5 s are left here. The one-second mark comes after some 7.5 s, which leaves
            // about 3.5 s for the dialog to slide in.
            step(11.0f);
            EXPECT_TRUE(gm().time);
            EXPECT_EQ(shows("TimeOverDialog"), 2u);
            EXPECT_TRUE(inView("TimeOverDialog"));
            EXPECT_FALSE(gm().gameover);
            EXPECT_FALSE(gm().b_IsGameOver);
            EXPECT_FALSE(pauseButton());
        }
        EXPECT_TRUE(frozen());
    }
}

// Above level 16 there is no end check: the countdown ends the game without a
// dialog, with or without the pause, and then neither a pause nor a win goes through.
TEST_F(PauseTimeOut, LaterLevelsEndWithoutADialogWhetherPausedOrNot) {
    // 17 is the first level without the end check and 30 the last one that has a countdown time of
    // its own.
    for (int level : {17, 20, 30}) {
        for (bool paused : {false, true}) {
            SCOPED_TRACE(level);
            SCOPED_TRACE(paused);
            start(level);
            if (paused) {
                // The 2.5 s slide uses up the 1.5 s before the freeze, so the time is gone before
                // Resume is pressed.
                pauseUntilFrozen(1.5f);
                gc().ResumeBtnUp();
            } else {
                gm().timer = 1.5f;
            }
            step(3.0f);
            EXPECT_TRUE(gm().gameover);
            EXPECT_TRUE(gm().b_IsGameOver);
            EXPECT_FALSE(gm().b_IsTimeEnable);
            EXPECT_FALSE(gm().time);
            EXPECT_EQ(shows("TimeOverDialog"), 0u);
            // With no dialog there is nothing to freeze the game behind, so the clock keeps
            // running.
            EXPECT_EQ(w->time().timeScale(), 1.0f);

            gc().PauseBtnUp();
            EXPECT_FALSE(gm().pause) << "refused once the game is over";
            // A win reported now meets b_IsGameOver, which keeps the complete dialog away.
            gm().gamewin = true;
            game::levelEndGuard(*w);
            EXPECT_EQ(shows("LevelCompleteDialog"), 0u);
            gm().gamewin = false;
        }
    }
}

TEST_F(LevelEnd, NoTimeOverWhileAMissionHoldsTheCountdown) {
    play(5);
    // The timer is under the one-second mark from the start, so b_IsTimeEnable alone keeps the
    // time from ending.
    gm().b_IsTimeEnable = false;
    gm().timer = 0.5f;
    step(1.0f);
    EXPECT_FALSE(gm().time);
    EXPECT_EQ(shows("TimeOverDialog"), 0u);
}

TEST_F(LevelEnd, LaterLevelsRunTheCountdownBelowZeroWithoutADialog) {
    play(20);
    gm().timer = 0.5f;
    step(1.0f);
    EXPECT_TRUE(gm().gameover);
    EXPECT_TRUE(gm().b_IsGameOver);
    EXPECT_FALSE(gm().time);
    EXPECT_EQ(shows("TimeOverDialog"), 0u);
}

}  // namespace
}  // namespace levelflow_test

namespace levelflow_test {
namespace {

// The shipped scene is what a player gets: the briefing waits for the player's OK.
TEST(GameplayScene, WaitsAtTheBriefingForThePlayer) {
    // Loads by hand because Gameplay::load would strip an Animation from GamePlay; a scene that
    // pressed OK by itself would fail here.
    game::GameManager::ResetForTests();
    auto w = test::makeWorld();
    game::GameManager::Instance().i_CurrentLevel = 3;
    ASSERT_TRUE(w->loadSceneNow(2));
    // 120 frames of a quarter second, ample time for a press that should not come.
    test::run(*w, 30.0f, 0.25f);
    EXPECT_TRUE(w->findIncludingInactive("BriefingPanel")->activeSelf());
    EXPECT_FALSE(game::GameManager::Instance().b_IsTimeEnable);
    EXPECT_FALSE(game::GameManager::Instance().time);
    w.reset();
    game::GameManager::ResetForTests();
}

}  // namespace
}  // namespace levelflow_test
