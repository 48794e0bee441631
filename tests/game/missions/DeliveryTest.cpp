// Pickup and delivery: both tables as cases over their array sets, the rules
// of carrying, the level end, and the fade into the forklift phase.
#include <vector>

#include "engine/packages/vehicles/CarSettings.h"
#include "support/TruckDeliveryFixture.h"

namespace {

using missions_test::Delivery;
using missions_test::kStep;

// One pickup and the drop that follows it. The numbers are indices into the lists of pickitem:
// obj, obj1, stops and activ below level 13, and obj11, obj12, stops1 and activ1 from level 13 on.
struct RowCase {
    int level;
    const char* pick;  // "Collect" item: item, carried, zone
    int item, carried, zone;
    const char* drop;  // "Drop" zone: zone, carried, delivered
    int dropZone, dropCarried, delivered;
};

// For {6, "L3", 10, 9, 13, "Ld3", 13, 9, 10}, touching L3 switches obj[10] off and obj1[9] and
// stops[13] on; touching Ld3 then switches stops[13] and obj1[9] off and activ[10] on. The
// delivered index can't be derived from the item index: level 17 delivers items 12 and 13 as 14
// and 15.
const RowCase kRows[] = {
    {4, "I1", 0, 0, 0, "C1", 0, 0, 0},          {4, "I2", 1, 1, 1, "C2", 1, 1, 1},
    {4, "I3", 2, 2, 2, "C3", 2, 2, 2},          {4, "I4", 3, 3, 3, "C4", 3, 3, 3},
    {4, "I5", 4, 4, 4, "C5", 4, 4, 4},          {5, "Bc1", 5, 5, 8, "B1", 8, 5, 5},
    {5, "Bc2", 6, 6, 9, "B2", 9, 6, 6},         {5, "Bc3", 7, 7, 10, "B3", 10, 7, 7},
    {6, "L1", 8, 8, 11, "Ld1", 11, 8, 8},       {6, "L2", 9, 9, 12, "Ld2", 12, 9, 9},
    {6, "L3", 10, 9, 13, "Ld3", 13, 9, 10},     {6, "L4", 11, 9, 14, "Ld4", 14, 9, 11},
    {6, "L5", 12, 9, 15, "Ld5", 15, 9, 12},     {6, "L6", 13, 10, 16, "Ld6", 16, 10, 13},
    {7, "P1", 14, 3, 17, "Pd1", 17, 3, 14},     {7, "P2", 15, 11, 18, "Pd2", 18, 11, 15},
    {8, "R1", 16, 4, 19, "Rd1", 19, 4, 16},     {8, "R2", 17, 12, 20, "Rd2", 20, 12, 17},
    {8, "R3", 18, 13, 21, "Rd3", 21, 13, 18},   {9, "S1", 19, 14, 22, "Sd1", 22, 14, 19},
    {9, "S2", 20, 0, 23, "Sd2", 23, 0, 20},     {13, "A1", 0, 0, 0, "BB1", 0, 0, 0},
    {13, "A2", 1, 1, 1, "BB2", 1, 1, 1},        {13, "A3", 2, 2, 2, "BB3", 2, 2, 2},
    {13, "A4", 3, 3, 3, "BB4", 3, 3, 3},        {13, "A5", 4, 4, 4, "BB5", 4, 4, 4},
    {14, "PP1", 5, 5, 8, "PD1", 8, 5, 5},       {14, "PP2", 6, 5, 9, "PD2", 9, 5, 6},
    {14, "PP3", 7, 6, 10, "PD3", 10, 6, 7},     {15, "PN1", 8, 7, 11, "DN1", 11, 7, 8},
    {15, "PN2", 9, 7, 12, "DN2", 12, 7, 9},     {16, "CHB1", 10, 8, 13, "Chd1", 13, 8, 10},
    {16, "CHB2", 11, 8, 14, "Chd2", 14, 8, 11}, {17, "SS1", 12, 9, 15, "ssd1", 15, 9, 14},
    {17, "SS2", 13, 0, 16, "ssd2", 16, 0, 15},
};

// Every entry of both array sets, to see that a row touches only its own.
std::vector<bool> snapshot(const game::pickitem& p) {
    // The lists are joined in the same order as in slot(); changing one order without the other
    // would make the expected entries point at the wrong objects. Entries are used unchecked, so
    // the lists must have no gaps.
    std::vector<bool> s;
    for (const auto* list : {&p.obj, &p.obj1, &p.stops, &p.activ, &p.obj11, &p.obj12, &p.stops1, &p.activ1})
        for (int k = 0; k < list->size(); ++k) s.push_back((*list)[k]->activeSelf());
    return s;
}

// Where entry k of a list sits in the snapshot.
std::size_t slot(const game::pickitem& p, const eng::RefList<eng::GameObject>& list, int k) {
    // Adds up the sizes of the lists in front, so entry 9 of obj1 sits at obj.size() + 9. The list
    // is recognised by its address: pass the member of p itself, since a copy would match nothing
    // and give the total size, one past the end of the snapshot.
    std::size_t at = 0;
    for (const auto* l : {&p.obj, &p.obj1, &p.stops, &p.activ, &p.obj11, &p.obj12, &p.stops1, &p.activ1}) {
        if (l == &list) return at + static_cast<std::size_t>(k);
        at += static_cast<std::size_t>(l->size());
    }
    return at;
}

struct Rows : Delivery, ::testing::WithParamInterface<RowCase> {};

TEST_P(Rows, PickupThenDropSwitchTheirEntries) {
    const RowCase& c = GetParam();
    build(c.level);
    // The level numbers from 13 on work on the second array set. References are taken here, not
    // copies, because slot() compares addresses.
    const bool second = c.level >= 13;
    const auto& items = second ? pick->obj11 : pick->obj;
    const auto& carried = second ? pick->obj12 : pick->obj1;
    const auto& zones = second ? pick->stops1 : pick->stops;
    const auto& delivered = second ? pick->activ1 : pick->activ;

    // The expected state starts as the real one and only the row's own entries are changed in it,
    // so comparing whole snapshots also catches a row that switches something else.
    std::vector<bool> want = snapshot(*pick);
    touch(c.pick, "Collect");
    want[slot(*pick, items, c.item)] = false;
    want[slot(*pick, carried, c.carried)] = true;
    want[slot(*pick, zones, c.zone)] = true;
    EXPECT_EQ(snapshot(*pick), want);
    EXPECT_TRUE(pick->check);
    // The counter i counts deliveries, not pickups: it is still 0 while the item is carried and
    // becomes 1 at the drop.
    EXPECT_EQ(pick->i, 0);

    touch(c.drop, "Drop");
    want[slot(*pick, zones, c.dropZone)] = false;
    want[slot(*pick, carried, c.dropCarried)] = false;
    want[slot(*pick, delivered, c.delivered)] = true;
    EXPECT_EQ(snapshot(*pick), want);
    EXPECT_FALSE(pick->check);
    EXPECT_EQ(pick->i, 1);
}

// The pickup name becomes the test name, so it has to be unique across all levels and made of
// letters and digits, as googletest requires.
INSTANTIATE_TEST_SUITE_P(Levels, Rows, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<RowCase>& info) { return std::string(info.param.pick); });

TEST_F(Delivery, SecondItemWaitsUntilTheFirstIsDelivered) {
    build(6);
    touch("L1", "Collect");
    // With L1 still carried, check is set and this touch is ignored: the item stays visible and
    // its zone stays off. The same touch works after the drop at Ld1 has cleared check.
    touch("L2", "Collect");
    EXPECT_TRUE(on(pick->obj[9]));
    EXPECT_FALSE(on(pick->stops[12]));
    touch("Ld1", "Drop");
    touch("L2", "Collect");
    EXPECT_FALSE(on(pick->obj[9]));
    EXPECT_TRUE(on(pick->stops[12]));
}

TEST_F(Delivery, DropCountsEvenWithNothingCarried) {
    build(6);
    // A drop looks at the zone's name and tag but not at check, so it counts and shows its crate
    // without a pickup before it.
    touch("Ld3", "Drop");
    EXPECT_EQ(pick->i, 1);
    EXPECT_TRUE(on(pick->activ[10]));
    EXPECT_FALSE(pick->check);
}

TEST_F(Delivery, ItemsTwoToFiveShareOneCarriedObject) {
    build(6);
    for (const auto& [item, zone] : {std::pair{"L2", "Ld2"}, {"L3", "Ld3"}, {"L4", "Ld4"}, {"L5", "Ld5"}}) {
        SCOPED_TRACE(item);
        touch(item, "Collect");
        EXPECT_TRUE(on(pick->obj1[9]));
        // The drop has to come before the next round, both to free the shared object and to clear
        // check, which would otherwise block the next pickup.
        touch(zone, "Drop");
        EXPECT_FALSE(on(pick->obj1[9]));
    }
}

TEST_F(Delivery, FirstParcelBringsOutTheSecond) {
    build(7);
    // Hidden by hand first; an item that was already showing would not prove that the drop at Pd1
    // brings it out.
    pick->obj.at(15)->setActive(false);
    touch("P1", "Collect");
    EXPECT_FALSE(on(pick->obj[15]));
    touch("Pd1", "Drop");
    EXPECT_TRUE(on(pick->obj[15]));
}

// activ1[12] goes before activ1[10] comes: with one object in both places it ends shown.
TEST_F(Delivery, ChargeDropClearsTheOldObjectFirst) {
    build(16);
    eng::RefList<eng::GameObject> done = pick->activ1;
    done[12] = done[10];
    pick->activ1 = done;
    touch("CHB1", "Collect");
    touch("Chd1", "Drop");
    EXPECT_TRUE(on(pick->activ1[10]));
    // The second charge has its own pair: the drop at Chd2 clears activ1[13] and shows activ1[11].
    // Entry 13 is switched on beforehand so that the clearing can be seen.
    pick->activ1.at(13)->setActive(true);
    touch("CHB2", "Collect");
    touch("Chd2", "Drop");
    EXPECT_FALSE(on(pick->activ1[13]));
    EXPECT_TRUE(on(pick->activ1[11]));
}

TEST_F(Delivery, NameAndTagMustBothMatch) {
    build(6);
    // The touches below cover a known name with the other tag, a known tag with an unknown name,
    // and a known name without a tag. None may change an object, the counter or the carrying flag.
    const std::vector<bool> before = snapshot(*pick);
    touch("L1", "Drop");
    touch("Ld1", "Collect");
    touch("L9", "Collect");
    touch("Ld9", "Drop");
    touch("L1", "Untagged");
    EXPECT_EQ(snapshot(*pick), before);
    EXPECT_EQ(pick->i, 0);
    EXPECT_FALSE(pick->check);
}

TEST_F(Delivery, LevelsWithoutDeliveriesDoNothing) {
    for (int level : {1, 2, 3, 10, 11, 12, 18}) {
        SCOPED_TRACE(level);
        SetUp();
        build(level);
        const std::vector<bool> before = snapshot(*pick);
        // These names belong to rows of other levels, so a lookup that ignored the current level
        // would switch something here.
        for (const char* n : {"I1", "L1", "A1", "Bc1", "PP1"}) touch(n, "Collect");
        for (const char* n : {"C1", "Ld1", "BB1", "B1", "PD1"}) touch(n, "Drop");
        EXPECT_EQ(snapshot(*pick), before);
        EXPECT_EQ(pick->i, 0);
        EXPECT_FALSE(gm().gamewin);
        EXPECT_FALSE(pick->fadeImg->activeSelf());
        TearDown();
    }
    // The loop ends with a TearDown, and googletest calls TearDown once more after the body, so a
    // world has to exist again by then.
    SetUp();
}

// ---- The level end ----

TEST_F(Delivery, SixthDeliveryWinsLevel6AndRepeatsOnEveryStay) {
    build(6);
    const float timer = gm().timer;
    const char* items[] = {"L1", "L2", "L3", "L4", "L5", "L6"};
    const char* zones[] = {"Ld1", "Ld2", "Ld3", "Ld4", "Ld5", "Ld6"};
    for (int k = 0; k < 5; ++k) {
        touch(items[k], "Collect");
        touch(zones[k], "Drop");
    }
    // Five deliveries are one short of the goal, so neither the win nor the time bonus may have
    // come yet.
    EXPECT_FALSE(gm().gamewin);
    EXPECT_FLOAT_EQ(gm().timer, timer);
    touch(items[5], "Collect");
    touch(zones[5], "Drop");
    EXPECT_TRUE(gm().gamewin);
    EXPECT_FLOAT_EQ(gm().timer, timer + 5.0f);
    EXPECT_FALSE(on(pick->controls[4]));
    EXPECT_FALSE(hudOn());
    EXPECT_TRUE(shown("LevelCompleteDialog"));
    // The end check runs on every stay, whatever is touched. The counter is still 6, so a second 5
    // s is added and the timer stands 10 s above its start.
    touch("Anything", "Untagged");
    EXPECT_FLOAT_EQ(gm().timer, timer + 10.0f);
    step(0.5f);
    EXPECT_EQ(cues(), 1);  // the dialog itself comes once
}

struct GoalCase {
    int level;
    int deliveries;
};
struct Goals : Delivery, ::testing::WithParamInterface<GoalCase> {};

TEST_P(Goals, WinAtTheLevelsCount) {
    const GoalCase& c = GetParam();
    build(c.level);
    // The counter is set directly, one below the goal and then at it. The untagged touch matches
    // no row, so it runs the end check without changing the count. Levels 4 and 13 are not listed
    // because five deliveries there start the fade instead of winning.
    pick->i = c.deliveries - 1;
    touch("Anything", "Untagged");
    EXPECT_FALSE(gm().gamewin);
    pick->i = c.deliveries;
    touch("Anything", "Untagged");
    EXPECT_TRUE(gm().gamewin);
}

INSTANTIATE_TEST_SUITE_P(Levels, Goals,
                         ::testing::Values(GoalCase{5, 3}, GoalCase{6, 6}, GoalCase{7, 2}, GoalCase{8, 3}, GoalCase{9, 2},
                                           GoalCase{14, 3}, GoalCase{15, 2}, GoalCase{16, 2}, GoalCase{17, 2}));

// ---- Into the forklift phase ----

TEST_F(Delivery, FifthDeliveryOfLevel4WaitsWhilePaused) {
    build(4);
    gm().pause = true;
    pick->i = 5;
    touch("Anything", "Untagged");
    EXPECT_FALSE(pick->fadeImg->activeSelf());
    EXPECT_FALSE(gm().gamewin);
    // The count is kept during the pause, so the first stay after it starts the fade without
    // another delivery.
    gm().pause = false;
    touch("Anything", "Untagged");
    EXPECT_TRUE(pick->fadeImg->activeSelf());
}

TEST_F(Delivery, FadeOpensTheForkliftPhase) {
    for (int level : {4, 13}) {
        SCOPED_TRACE(level);
        SetUp();
        build(level);
        // This and the settings below start opposite to what the fade should leave behind, so that
        // each switch shows.
        w->service<eng::CarSettings>().steerWithWheel = true;
        gm().i = 2;
        const auto& stages = level == 4 ? pick->stops : pick->stops1;
        stages.at(5)->setActive(true);
        pick->controls.at(12)->setActive(false);
        w->find("PauseBtn")->getComponent<eng::MeshRenderer>()->setEnabled(false);
        pick->i = 5;
        touch("Anything", "Untagged");
        EXPECT_TRUE(listenerPaused());
        // Just past the first 0.1 s wait: one darkening step of 0.5 has been made and the image is
        // half opaque.
        step(0.11f);
        EXPECT_FLOAT_EQ(pick->fadeImg->getComponent<eng::Image>()->color.a, 0.5f);
        const float took = stepUntilOff(pick->fadeImg);
        EXPECT_NEAR(took, 0.1f + 0.2f + 0.1f, 0.05f);  // one more darkening wait, the hold, two lightening waits
        EXPECT_FALSE(w->service<eng::CarSettings>().steerWithWheel);
        EXPECT_EQ(gm().i, 1);
        EXPECT_TRUE(on(pick->controls[5]));
        EXPECT_FALSE(on(pick->controls[12]));
        // The two levels differ in one control group, 10 for level 4 and 11 for level 13, and in
        // the stage list, stops or stops1.
        EXPECT_TRUE(on(pick->controls[level == 4 ? 10 : 11]));
        EXPECT_FALSE(on(stages[5]));
        EXPECT_TRUE(on(stages[6]));
        EXPECT_TRUE(on(stages[7]));
        EXPECT_TRUE(w->find("PauseBtn")->getComponent<eng::MeshRenderer>()->enabled());
        EXPECT_FALSE(trigger->activeSelf());
        EXPECT_FALSE(listenerPaused());
        EXPECT_TRUE(gm().FadeProcess);
        EXPECT_FALSE(gm().gamewin);
        TearDown();
    }
    SetUp();
}

// Each stay at five deliveries starts one more fade; they step the same alphas.
TEST_F(Delivery, StaysAtFiveDeliveriesPileUpFades) {
    build(4);
    pick->i = 5;
    touch("Anything", "Untagged");
    touch("Anything", "Untagged");
    step(0.11f);
    EXPECT_FLOAT_EQ(pick->tranparancy, 1.0f);  // two steps of 0.5 in one wait
    // Both fades run to their end together, and the phase change must still leave the trigger off.
    stepUntilOff(pick->fadeImg);
    EXPECT_FALSE(trigger->activeSelf());
}

TEST_F(Delivery, LifterunScalesAndSwitchesTheForkliftControls) {
    build(4);
    // Only group 4 is on beforehand, so the groups that lifterun brings in can be told from those
    // it leaves off.
    for (int k = 4; k < 14; ++k) pick->controls.at(k)->setActive(k == 4);
    gm().i = 2;
    pick->lifterun();
    EXPECT_FLOAT_EQ(scaleOf(pick->controls[0]), 1.25f);
    EXPECT_FLOAT_EQ(scaleOf(pick->controls[1]), 1.25f);
    EXPECT_FLOAT_EQ(scaleOf(pick->controls[2]), 1.5f);
    EXPECT_FLOAT_EQ(scaleOf(pick->controls[3]), 1.5f);
    // Entries 0 to 3 are not read, as those groups are checked by scale. With gm().i at 2, group 5
    // stays off and 12 comes on; the fade test, which ends with gm().i at 1, sees the reverse.
    const bool shownAfter[14] = {true, true, true, true, false, false, true, true, true, true, true, false, true, true};
    for (int k = 4; k < 14; ++k) EXPECT_EQ(on(pick->controls[k]), shownAfter[k]) << k;
}

TEST_F(Delivery, MissingEntriesAreSkipped) {
    for (int level : {4, 6, 7, 13, 16}) {
        SCOPED_TRACE(level);
        SetUp();
        gm().i_CurrentLevel = level;
        eng::GameObject* t = w->createObject("Bare", player);
        // A pickitem with none of its lists filled. There are no expectations here: the test
        // passes if the handlers, lifterun and any fade get through without touching a missing
        // entry.
        auto* bare = t->addComponent<game::pickitem>();
        for (const char* n : {"I1", "L1", "P1", "A1", "CHB1"}) {
            eng::Collider& c = thing(n, "Collect");
            bare->onTriggerStay(c);
        }
        for (const char* n : {"C1", "Ld1", "Pd1", "BB1", "Chd1"}) {
            eng::Collider& c = thing(n, "Drop");
            bare->onTriggerStay(c);
        }
        bare->i = 5;
        eng::Collider& c = thing("x", "Untagged");
        bare->onTriggerStay(c);
        bare->lifterun();
        // Long enough for a fade started at five deliveries, about half a second, to reach its
        // last step as well.
        step(2.0f);
        TearDown();
    }
    SetUp();
}

}  // namespace
