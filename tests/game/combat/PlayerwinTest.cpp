/*
 * Checks how a level's outcome is decided from the kill count and the player's bar, and what
 * follows from it. A test sets those values, runs one frame for the decision and then steps past
 * the half second after which the dialog opens. Between the two it can set the pause or time-out
 * flag, which the delayed part reads again. A win takes precedence over a loss in the same frame,
 * and neither is decided twice. The last tests cover the enemy latches, which clear themselves two
 * seconds after a frame has seen them.
 */
#include "ArmedFixture.h"
#include "engine/render/ParticleSystem.h"

namespace combat_test {
namespace {

using Outcome = Armed;

TEST_F(Outcome, KillTargetsByLevel) {
    struct Case {
        int level;
        int target;  // 0: none
    };
    // The rows are the ends of three runs of eight levels, 1 to 8, 9 to 16 and 17 to 24. Each run
    // starts at 2 kills and ends at 9; levels 0 and 25 lie outside and have no target.
    for (Case c : {Case{0, 0}, Case{1, 2}, Case{8, 9}, Case{9, 2}, Case{16, 9}, Case{17, 2}, Case{24, 9}, Case{25, 0}}) {
        SCOPED_TRACE(c.level);
        build(c.level);
        if (c.target == 0) {
            // 50 is far above the highest target of 9, so any target at all would have been met.
            gm().enemy = 50;
            step(1.0f);
            EXPECT_FALSE(gm().gamewin);
            EXPECT_EQ(cues(), 0);
            continue;
        }
        gm().enemy = c.target - 1;
        step(1.0f);
        EXPECT_FALSE(gm().gamewin);
        gm().enemy = c.target;
        frame();
        EXPECT_TRUE(gm().gamewin);
        EXPECT_FALSE(gm().b_IsTimeEnable);
        EXPECT_TRUE(w->log().contains("nn"));
    }
}

TEST_F(Outcome, WinHidesTheControlsFreezesTheCarAndCompletesHalfASecondLater) {
    gm().enemy = 2;
    frame();
    EXPECT_FALSE(hudOn());
    EXPECT_TRUE(car->getComponent<eng::Rigidbody>()->isKinematic);
    // Entries 0 to 4 are hidden by a zero scale and the later ones by being switched off, so each
    // group has to be checked by its own property.
    for (int k = 0; k < 5; ++k) EXPECT_FLOAT_EQ(win->controls.at(k)->transform().localScale().x, 0.0f) << k;
    for (int k = 5; k < 9; ++k) EXPECT_FALSE(win->controls.at(k)->activeSelf()) << k;
    // 0.45 s and then 0.1 s more bracket the half second between the decision and the dialog.
    step(0.45f);
    EXPECT_FALSE(shown("LevelCompleteDialog"));
    step(0.1f);
    EXPECT_TRUE(shown("LevelCompleteDialog"));
    EXPECT_TRUE(w->log().contains("False"));  // the game-over flag, as the win reads it
    // The count stays at its target all this time, so a decision repeated on later frames would
    // raise the number of cues.
    step(2.0f);
    EXPECT_EQ(cues(), 1);  // decided once
}

TEST_F(Outcome, ACountThatJumpsPastTheTargetStillWins) {
    // A test for equality with the target would miss this win; the count has to be compared as "at
    // least".
    gm().enemy = 3;  // two kills in the frame that reached the target of 2
    frame();
    EXPECT_TRUE(gm().gamewin);
    step(1.0f);
    EXPECT_TRUE(shown("LevelCompleteDialog"));
}

TEST_F(Outcome, LossNeedsTheBarAtExactlyZero) {
    playerBar().fillAmount = 0.001f;
    step(1.0f);
    EXPECT_FALSE(gm().gameover);
    playerBar().fillAmount = 0.0f;
    frame();
    EXPECT_TRUE(gm().gameover);
    EXPECT_FALSE(gm().b_IsTimeEnable);
    EXPECT_FALSE(hudOn());
    for (int k = 0; k < 5; ++k) EXPECT_FLOAT_EQ(win->controls.at(k)->transform().localScale().x, 0.0f) << k;
    for (int k = 5; k < 8; ++k) EXPECT_FALSE(win->controls.at(k)->activeSelf()) << k;
    EXPECT_TRUE(win->controls.at(8)->activeSelf());  // the loss leaves entry 8 alone
    step(0.45f);
    EXPECT_FALSE(shown("LevelOverDialog"));
    step(0.1f);
    EXPECT_TRUE(shown("LevelOverDialog"));
    step(2.0f);
    EXPECT_EQ(cues(), 1);
}

TEST_F(Outcome, AWinAndALossInOneFrameWin) {
    gm().enemy = 2;
    playerBar().fillAmount = 0.0f;
    step(1.0f);
    EXPECT_TRUE(gm().gamewin);
    EXPECT_FALSE(gm().gameover);
    EXPECT_TRUE(shown("LevelCompleteDialog"));
    EXPECT_FALSE(shown("LevelOverDialog"));
    // The loss branch must not run even in part, and its wreck would be the visible trace.
    EXPECT_EQ(count("Player1(Clone)"), 0);
}

TEST_F(Outcome, LossWrecksTheCarOfVehicles0To3Only) {
    struct Case {
        int vehicle;
        const char* wreck;  // null: none
    };
    // Vehicle n leaves the wreck named Player(n + 1), so 0 gives Player1 and 3 gives Player4. -1
    // and 4 are the nearest numbers outside that range.
    for (Case c : {Case{0, "Player1"}, Case{3, "Player4"}, Case{-1, nullptr}, Case{4, nullptr}}) {
        SCOPED_TRACE(c.vehicle);
        build(12);
        gm().carsno = c.vehicle;
        // A spot away from the origin shows whether the wreck takes over the car's x and z.
        car->transform().setPosition({5, 1, 7});
        playerBar().fillAmount = 0.0f;
        frame();
        if (c.wreck) {
            eng::GameObject* wreck = root(std::string(c.wreck) + "(Clone)");
            ASSERT_NE(wreck, nullptr);
            EXPECT_TRUE(wreck->child(0)->getComponent<eng::ParticleSystem>()->isPlaying());
            // The camera has to change over to the wreck, because the car itself is lifted by 100,
            // from y 1 to 101.
            EXPECT_EQ(w->find("CarCamera")->getComponent<eng::CarCamera>()->target.get(), wreck);
            EXPECT_TRUE(car->getComponent<eng::Rigidbody>()->isKinematic);
            EXPECT_FLOAT_EQ(car->transform().position().y, 101.0f);
            EXPECT_FLOAT_EQ(wreck->transform().position().x, 5.0f);
            EXPECT_FLOAT_EQ(wreck->transform().position().z, 7.0f);
            expectWreckMove(*wreck, 5.0f, 7.0f);
            step(0.6f);
            EXPECT_TRUE(shown("LevelOverDialog"));
            // The dialog stops game time once it is in; paused instead, the wreck's life shows.
            build(12);
            gm().carsno = c.vehicle;
            playerBar().fillAmount = 0.0f;
            frame();
            gm().pause = true;
            // 4.9 s and then 0.2 s more bracket the wreck's life of five seconds.
            step(4.9f);
            EXPECT_NE(root(std::string(c.wreck) + "(Clone)"), nullptr);
            step(0.2f);
            EXPECT_EQ(root(std::string(c.wreck) + "(Clone)"), nullptr);
        } else {
            EXPECT_EQ(count("Player1(Clone)") + count("Player4(Clone)"), 0);
            EXPECT_FLOAT_EQ(car->transform().position().y, 1.0f);
            // Without a wreck the car is neither lifted nor held, yet the dialog still opens.
            EXPECT_FALSE(car->getComponent<eng::Rigidbody>()->isKinematic);
            step(0.6f);
            EXPECT_TRUE(shown("LevelOverDialog"));
        }
    }
}

TEST_F(Outcome, LossShowsNoDialogOverATimedOutOrPausedLevel) {
    for (int held = 0; held < 2; ++held) {
        SCOPED_TRACE(held);
        build(1);
        playerBar().fillAmount = 0.0f;
        // The loss is decided in this frame. The flag is raised only afterwards, so it is the
        // delayed opening of the dialog that has to notice it.
        frame();
        (held == 0 ? gm().time : gm().pause) = true;
        step(1.0f);
        EXPECT_FALSE(shown("LevelOverDialog"));
        EXPECT_EQ(cues(), 0);
    }
}

TEST_F(Outcome, WinAfterTheCountdownRanOutGoesThroughTheGuard) {
    gm().enemy = 2;
    // The win is decided before the time-out flag goes up, so its delayed completion finds the
    // flag and opens the other dialog.
    frame();
    gm().time = true;
    gm().check1 = 1;  // the countdown ended with the win pending
    step(1.0f);
    EXPECT_TRUE(shown("TimeOverDialog"));
    EXPECT_FALSE(shown("LevelCompleteDialog"));
}

TEST_F(Outcome, LatchesClearTwoSecondsAfterTheyAreSeenOnePerFrame) {
    step(0.5f);
    gm().enemy1 = true;
    gm().enemy3 = true;
    frame();  // enemy1's clear is scheduled here, enemy3's in the next frame
    const float seen = now();
    while (gm().enemy1) frame();
    // Half a frame of tolerance pins the clearing to the one frame that falls two seconds after
    // the latch was seen.
    EXPECT_NEAR(now() - seen, 2.0f, kFrame / 2);
    EXPECT_TRUE(gm().enemy3);
    frame();
    EXPECT_FALSE(gm().enemy3);
    // The marks check1 and check3 have to be down again after the clearing; a latch set anew, as
    // below, is then scheduled anew.
    EXPECT_FALSE(win->check1);
    EXPECT_FALSE(win->check3);

    // Set again, cleared again.
    gm().enemy1 = true;
    step(1.0f);
    EXPECT_TRUE(gm().enemy1);
    step(1.1f);
    EXPECT_FALSE(gm().enemy1);
}

TEST_F(Outcome, ALatchLeftFromTheLastLevelClearsTwoSecondsIn) {
    gm().enemy4 = true;
    build(3, true);  // the level set-up leaves the latches as they were
    EXPECT_TRUE(gm().enemy4);
    // The two seconds count from the new level's first frames, however long the latch had been set
    // before.
    step(1.9f);
    EXPECT_TRUE(gm().enemy4);
    step(0.2f);
    EXPECT_FALSE(gm().enemy4);
}

}  // namespace
}  // namespace combat_test
