/*
 * Drives the vehicle to the pump and follows a stop through filling, payment or refusal, the
 * freeze and the pump's return. Standing near the pump builds up progress; once it is full, 500
 * dollars are taken for a refuelling scene, or a notice appears if they are missing. Either way
 * the pump hides when the vehicle is released and comes back later. Steps that straddle a delay,
 * such as 4.9 and then 0.2 seconds, pin down when a change comes.
 */
#include "FuelFixture.h"
#include "engine/anim/Animation.h"

namespace {

using fuel_test::Pump;

TEST_F(Pump, FiveHundredPaysAndFourNinetyNineIsRefused) {
    for (int money : {500, 499, 1200}) {
        SCOPED_TRACE(money);
        // A fresh world for each amount; the money is set after SetUp because it is kept in that
        // world's prefs.
        TearDown();
        SetUp();
        setDollars(money);
        build();
        const float took = park();
        // Progress runs to 2: the first 0.5 at 0.8 a second, the other 1.5 at 0.4, so 0.625 + 3.75
        // = 4.375 seconds.
        EXPECT_NEAR(took, 0.5f / 0.8f + 1.5f / 0.4f, 0.1f);
        EXPECT_TRUE(frozen());
        EXPECT_FALSE(cd->bar->activeSelf());
        EXPECT_FALSE(hudOn());
        const bool paid = money >= 500;
        EXPECT_EQ(dollars(), paid ? money - 500 : money);
        EXPECT_EQ(gm().b_IsTimeEnable, !paid);
        EXPECT_FLOAT_EQ(scaleOf(cd->controls[9]), paid ? 0.0f : 1.0f);
        EXPECT_EQ(cd->map->activeSelf(), !paid);
        EXPECT_EQ(cd->anim[0]->activeSelf(), paid);
        EXPECT_EQ(cd->anim[1]->activeSelf(), !paid);
    }
}

TEST_F(Pump, APaidRefuellingAndThePumpsReturnAfter30Seconds) {
    gm().i = 2;
    gm().fuelamount = 0.1f;
    setDollars(600);
    build();
    park();
    for (int g : {0, 1, 7}) EXPECT_FLOAT_EQ(scaleOf(cd->controls[g]), 0.0f) << g;
    for (int g : {2, 3}) EXPECT_FLOAT_EQ(scaleOf(cd->controls[g]), 1.0f) << g;
    for (int g : {4, 5, 6, 8}) EXPECT_FALSE(cd->controls[g]->activeSelf()) << g;
    EXPECT_FLOAT_EQ(gm().fuelamount, 0.1f);  // filled at the end of the scene
    w->service<eng::Audio>().setListenerPaused(true);
    step(4.9f);
    EXPECT_TRUE(pump->activeSelf());
    step(0.2f);
    EXPECT_FLOAT_EQ(gm().fuelamount, 1.0f);
    EXPECT_FLOAT_EQ(widthOf(cd->fuelfilling), 1.0f);
    EXPECT_FALSE(cd->anim[0]->activeSelf());
    EXPECT_TRUE(cd->anim[1]->activeSelf());
    EXPECT_TRUE(cd->map->activeSelf());
    for (int g : {0, 1, 7}) EXPECT_FLOAT_EQ(scaleOf(cd->controls[g]), 1.0f) << g;
    for (int g : {4, 5, 6, 8}) EXPECT_TRUE(cd->controls[g]->activeSelf()) << g;
    EXPECT_FALSE(listenerPaused());
    EXPECT_TRUE(hudOn());
    EXPECT_TRUE(gm().b_IsTimeEnable);
    EXPECT_FALSE(frozen());
    EXPECT_FALSE(pump->activeSelf());
    standAt(10.0f);  // away, so it is not served again on its return
    // The scene ended near 5 seconds; 29.8 more make 34.9 since the arrival, still short of 35,
    // and the next 0.2 pass it.
    step(29.8f);
    EXPECT_FALSE(pump->activeSelf());
    step(0.2f);
    EXPECT_TRUE(pump->activeSelf());
    EXPECT_FALSE(cd->reached());
    EXPECT_EQ(dollars(), 100);
}

TEST_F(Pump, ARefusalComesBackAfterTheNoticeAndTenSeconds) {
    setDollars(20);
    build();
    park();
    step(2.9f);
    EXPECT_FLOAT_EQ(scaleOf(cd->controls[9]), 1.0f);
    EXPECT_TRUE(pump->activeSelf());
    step(0.2f);
    EXPECT_FLOAT_EQ(scaleOf(cd->controls[9]), 0.0f);
    EXPECT_FALSE(frozen());
    EXPECT_TRUE(hudOn());
    EXPECT_FALSE(pump->activeSelf());
    step(9.8f);
    EXPECT_FALSE(pump->activeSelf());
    step(0.2f);
    EXPECT_TRUE(pump->activeSelf());
}

TEST_F(Pump, AVehicleStillParkedWhenThePumpReturnsIsServedAgain) {
    setDollars(1000);
    build();
    park();
    // The 5-second scene and the 30-second absence, each with 0.1 to spare. The second fill takes
    // the other 500 of the 1000.
    step(5.1f + 30.1f);
    EXPECT_TRUE(cd->reached());  // at once: the progress is cleared only 3 units away
    EXPECT_EQ(dollars(), 0);
}

TEST_F(Pump, AMisalignedVehicleStallsAtHalfTheBar) {
    setDollars(1000);
    build();
    // 30 degrees off is too far, so progress stops at 0.5. At 6 degrees the bar shows half the
    // progress, hence the drop to 0.25, and grows by 0.4 / 2 = 0.2 a second to 0.45. At 8 degrees
    // it stops again.
    standAt(1.0f, 30.0f);
    step(3.0f);
    EXPECT_TRUE(cd->bar->activeSelf());
    EXPECT_NEAR(barWidth(), 0.5f, 0.01f);
    EXPECT_NEAR(cd->increse, 0.5f, 0.01f);
    EXPECT_FALSE(cd->reached());
    standAt(1.0f, 6.0f);  // aligned
    step(levelflow_test::kStep);
    EXPECT_NEAR(barWidth(), 0.25f, 0.01f);  // half the progress once aligned
    step(1.0f);
    EXPECT_NEAR(barWidth(), 0.45f, 0.02f);
    standAt(1.0f, 8.0f);  // turning away freezes the bar
    step(1.0f);
    EXPECT_NEAR(barWidth(), 0.45f, 0.02f);
    EXPECT_TRUE(cd->bar->activeSelf());
}

TEST_F(Pump, DistanceBands) {
    setDollars(1000);
    build();
    standAt(1.5f);  // the radius included
    step(1.0f);
    const float width = barWidth();
    // One second gives 0.5 in the first 0.625 seconds and 0.375 * 0.4 = 0.15 after it, so 0.65 of
    // progress and a bar of 0.325.
    EXPECT_GT(width, 0.3f);
    standAt(2.9f);  // between the radius and 3: kept
    step(1.0f);
    EXPECT_FLOAT_EQ(barWidth(), width);
    EXPECT_TRUE(cd->bar->activeSelf());
    EXPECT_GT(cd->increse, 0.5f);
    EXPECT_NEAR(cd->zDist, 2.9f, 1e-4f);
    standAt(3.0f);  // 3 or more: lost
    step(levelflow_test::kStep);
    EXPECT_FALSE(cd->bar->activeSelf());
    EXPECT_FLOAT_EQ(cd->increse, 0.0f);
}

TEST_F(Pump, LevelsThreeAndSixRefuelAtTheirFirstStopInstead) {
    struct Case {
        int level, count;
        bool stays;
    };
    // Just the first two cases lose the pump: the level must be 3 or 6 and the count 1. Both are
    // set before build, because the pump decides at its start.
    const Case cases[] = {{3, 1, false}, {6, 1, false}, {3, 0, true}, {6, 2, true}, {4, 1, true}, {-2, 1, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.level) + "/" + std::to_string(k.count));
        TearDown();
        SetUp();
        gm().i_CurrentLevel = k.level;
        gm().count = k.count;
        build();
        EXPECT_EQ(pump->activeSelf(), k.stays);
        EXPECT_FLOAT_EQ(cd->speed, 0.4f);
        if (k.stays) {
            setDollars(600);
            park();
            EXPECT_TRUE(cd->reached());  // no level test: any level number fills
        }
    }
}

TEST_F(Pump, TheSceneBoundStopOperations) {
    build();
    cd->anim[0]->addComponent<eng::Animation>();
    const float timer = gm().timer;
    cd->free();
    EXPECT_TRUE(cd->anim[0]->activeSelf());
    EXPECT_FLOAT_EQ(gm().timer, timer + 3.0f);
    // The dialog comes about 2.5 seconds after free: not at 2.4, there at 2.6.
    step(2.4f);
    EXPECT_FALSE(shown("LevelCompleteDialog"));
    step(0.2f);
    EXPECT_TRUE(shown("LevelCompleteDialog"));
}

TEST_F(Pump, TheWinOperationsWaitWhileTheLevelIsPaused) {
    build();
    gm().pause = true;
    cd->wait1();
    cd->wait2();
    step(0.5f);
    EXPECT_FALSE(gm().gamewin);
    EXPECT_FALSE(shown("LevelCompleteDialog"));
    gm().pause = false;
    // With the pause lifted, wait2 sets gamewin at once, with no frame in between.
    cd->wait2();
    EXPECT_TRUE(gm().gamewin);
    cd->showChart();
}

}  // namespace
