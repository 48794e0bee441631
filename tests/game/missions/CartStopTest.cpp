#include <string>

#include "game/missions/cart/collectfruits.h"
#include "support/CartPropsFixture.h"

namespace cartprops_test {
namespace {

// The towing vehicle ("Player") with its cart, seven control groups and the
// stage objects p0 to p47 (all off).
struct CartStops : PropWorld {
    game::collectfruits* towing = nullptr;
    eng::GameObject* cart = nullptr;

    void SetUp() override {
        PropWorld::SetUp();
        playerBox();
        cart = body("Cart", "Untagged", {0, 0, -30});
        towing = player->addComponent<game::collectfruits>();
        towing->controls = groups(7);
        towing->points = objects("p", 48);
        towing->cart = cart;
        step(kStep);
    }
    eng::GameObject* p(int k) const { return towing->points.at(k); }
    // Drives into a stop at the given stage.
    void arrive(int level, int stage) {
        gm().i_CurrentLevel = level;
        gm().arrowcount = stage;
        triggerAtPlayer("Point", "Point");
        step(0.05f);
    }
    bool held() const { return kinematic(player) && kinematic(cart); }
};

// A stop and, for a middle stop, what its end step switches.
struct StopCase {
    int level;
    int stage;
    int shown;        // switched on at the arrival
    bool last;
    int off = -1;     // end step, in column order
    int middle = -1;  // switched (to `middleOn`)
    bool middleOn = false;
    int next = -1;    // switched (to `nextOn`)
    bool nextOn = true;
    int newStage = -1;
};

struct CartStopTable : CartStops, ::testing::WithParamInterface<StopCase> {};

TEST_P(CartStopTable, ArrivalShowsTheStopAndTheEndStepPreparesTheNextStageOrWins) {
    const StopCase c = GetParam();
    // Objects the end step switches start in the opposite state.
    if (c.middle >= 0) p(c.middle)->setActive(!c.middleOn);
    if (c.next >= 0) p(c.next)->setActive(!c.nextOn);
    arrive(c.level, c.stage);
    EXPECT_TRUE(p(c.shown)->activeSelf());
    EXPECT_EQ(w->find("Point"), nullptr);
    EXPECT_TRUE(held());
    EXPECT_TRUE(listenerPaused());
    EXPECT_FALSE(gm().b_IsTimeEnable);
    EXPECT_FALSE(hudOn());
    EXPECT_EQ(gm().gamewin, c.last);
    step(4.4f);
    EXPECT_TRUE(held());
    EXPECT_TRUE(listenerPaused());
    EXPECT_EQ(gm().arrowcount, c.stage);
    EXPECT_FALSE(anyDialog());
    step(0.1f);
    if (c.last) {
        EXPECT_EQ(cues(), 1);  // the complete dialog (the game-complete one after level 10)
        EXPECT_TRUE(held());
        EXPECT_FALSE(hudOn());
        EXPECT_FALSE(gm().b_IsTimeEnable);
        return;
    }
    EXPECT_FALSE(anyDialog());
    EXPECT_FALSE(p(c.off)->activeSelf());
    if (c.middle >= 0) {
        EXPECT_EQ(p(c.middle)->activeSelf(), c.middleOn);
    }
    EXPECT_EQ(p(c.next)->activeSelf(), c.nextOn);
    EXPECT_EQ(gm().arrowcount, c.newStage);
    EXPECT_FALSE(held());
    EXPECT_FALSE(listenerPaused());
    EXPECT_TRUE(gm().b_IsTimeEnable);
    EXPECT_TRUE(hudOn());
}

std::string caseName(const ::testing::TestParamInfo<StopCase>& info) {
    return "Level" + std::to_string(info.param.level) + "Stage" + std::to_string(info.param.stage);
}

INSTANTIATE_TEST_SUITE_P(
    Stops, CartStopTable,
    ::testing::Values(
        // Levels 2 to 4 win at any stage.
        StopCase{2, 0, 0, true}, StopCase{2, 3, 0, true}, StopCase{3, 0, 1, true}, StopCase{3, 7, 1, true},
        StopCase{4, 0, 2, true}, StopCase{4, 1, 2, true},
        StopCase{5, 0, 3, false, 3, 6, false, 4, true, 1}, StopCase{5, 1, 5, true},
        StopCase{6, 0, 7, false, 7, 8, false, 9, true, 1}, StopCase{6, 1, 10, true},
        StopCase{7, 0, 11, false, 11, 12, true, 13, true, 1}, StopCase{7, 1, 14, false, 14, 15, true, 16, true, 2},
        StopCase{7, 2, 17, false, 17, 18, true, 19, true, 3}, StopCase{7, 3, 20, true},
        StopCase{8, 0, 41, false, 41, -1, false, 42, true, 1}, StopCase{8, 1, 43, false, 43, 23, false, 44, true, 2},
        StopCase{8, 2, 45, false, 45, 25, false, 46, true, 3}, StopCase{8, 3, 47, true},
        // Level 9's first end step switches p23 off, not on.
        StopCase{9, 0, 21, false, 21, 22, true, 23, false, 1}, StopCase{9, 1, 24, false, 24, 25, false, 26, true, 2},
        StopCase{9, 2, 27, false, 27, 28, false, 29, true, 3}, StopCase{9, 3, 30, true},
        StopCase{10, 0, 31, false, 31, 32, true, 33, true, 1}, StopCase{10, 1, 34, false, 34, 23, false, 35, true, 2},
        StopCase{10, 2, 36, false, 36, 25, false, 37, true, 3}, StopCase{10, 3, 38, false, 38, 28, false, 39, true, 4},
        StopCase{10, 4, 40, true}),
    caseName);

TEST_F(CartStops, AStageWithoutARowChangesNothing) {
    for (auto [level, stage] : {std::pair{7, 4}, std::pair{5, 2}, std::pair{1, 0}, std::pair{11, 0}}) {
        SCOPED_TRACE(level);
        arrive(level, stage);
        EXPECT_NE(w->find("Point"), nullptr);
        EXPECT_FALSE(held());
        EXPECT_FALSE(listenerPaused());
        EXPECT_TRUE(gm().b_IsTimeEnable);
        EXPECT_TRUE(hudOn());
        EXPECT_FALSE(towing->isInvoking());
        for (int k = 0; k < 48; ++k) EXPECT_FALSE(p(k)->activeSelf()) << k;
        w->destroy(w->find("Point"));
        step(kStep);
    }
}

TEST_F(CartStops, OnlyAPointTagIsAStop) {
    gm().i_CurrentLevel = 2;
    triggerAtPlayer("point", "point");
    triggerAtPlayer("Stop", "Untagged");
    step(0.05f);
    EXPECT_FALSE(held());
    EXPECT_FALSE(gm().gamewin);
    EXPECT_FALSE(p(0)->activeSelf());
}

TEST_F(CartStops, ControlsGoAtTheArrivalAndComeBackWithTheLeadGroupsLarger) {
    arrive(7, 0);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(scaleOf(towing->controls[k]), 0.0f) << k;
    for (int k = 4; k < 7; ++k) EXPECT_FALSE(towing->controls.at(k)->activeSelf()) << k;
    step(4.5f);
    EXPECT_EQ(scaleOf(towing->controls[0]), 1.25f);
    EXPECT_EQ(scaleOf(towing->controls[1]), 1.25f);
    EXPECT_EQ(scaleOf(towing->controls[2]), 1.0f);
    EXPECT_EQ(scaleOf(towing->controls[3]), 1.0f);
    for (int k = 4; k < 7; ++k) EXPECT_TRUE(towing->controls.at(k)->activeSelf()) << k;
}

// The cash machine may have moved the stage on: level 5's end step applies whatever it holds.
TEST_F(CartStops, LevelsFiveAndSixEndTheirStageWhateverTheStage) {
    for (auto [level, off, mid, on] : {std::tuple{5, 3, 6, 4}, std::tuple{6, 7, 8, 9}}) {
        SCOPED_TRACE(level);
        gm().i_CurrentLevel = level;
        gm().arrowcount = 3;
        p(off)->setActive(true);
        p(mid)->setActive(true);
        p(on)->setActive(false);
        towing->wait1();
        EXPECT_FALSE(p(off)->activeSelf());
        EXPECT_FALSE(p(mid)->activeSelf());
        EXPECT_TRUE(p(on)->activeSelf());
        EXPECT_EQ(gm().arrowcount, 1);
    }
}

TEST_F(CartStops, LevelFiveAfterTheCashMachineMakesTheFirstStopTheLast) {
    arrive(5, 1);
    EXPECT_TRUE(p(5)->activeSelf());
    EXPECT_FALSE(p(3)->activeSelf());
    EXPECT_TRUE(gm().gamewin);
}

// An end step without a row still releases the vehicle and brings the controls back.
TEST_F(CartStops, AnEndStepWithoutARowOnlyReleases) {
    arrive(7, 3);  // the last stop: held, controls hidden
    towing->cancelInvoke();
    gm().gamewin = false;
    gm().arrowcount = 3;
    towing->wait1();
    EXPECT_EQ(gm().arrowcount, 3);
    EXPECT_TRUE(p(20)->activeSelf());
    EXPECT_FALSE(held());
    EXPECT_TRUE(hudOn());
    EXPECT_FALSE(listenerPaused());
    EXPECT_EQ(scaleOf(towing->controls[0]), 1.25f);
}

TEST_F(CartStops, MissingCartAndShortArraysAreSkipped) {
    towing->cart = nullptr;
    towing->points = objects("q", 5, false);
    towing->controls = groups(2);
    arrive(9, 0);  // p21 is beyond the list
    EXPECT_TRUE(kinematic(player));
    step(4.5f);
    EXPECT_EQ(gm().arrowcount, 1);
    EXPECT_FALSE(kinematic(player));
    EXPECT_EQ(scaleOf(towing->controls[0]), 1.25f);
}

// The last stop's guard: a pause at that moment still shows the complete dialog (check1 2).
TEST_F(CartStops, TheLastStopRunsTheLevelEndGuard) {
    arrive(3, 0);
    step(4.0f);
    gm().pause = true;
    step(0.5f);
    EXPECT_EQ(gm().check1, 2);
    EXPECT_TRUE(shown("LevelCompleteDialog"));
}

}  // namespace
}  // namespace cartprops_test
