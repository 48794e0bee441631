/*
 * Checks a table-driven way of setting up stages: a lookup finds the row for a level and stage,
 * and a runner applies that row's steps to arrays of scene objects. The first tests use a small
 * constexpr table with one row of each shape. The rest build object lists, hand them over in a
 * StageContext and check what the steps did to the objects, the stage counter and the fuel.
 * Missing targets must be passed over quietly.
 */
#include "game/missions/StageRows.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/state/GameManager.h"
#include "support/VehicleEndFixture.h"

namespace {

using namespace game::rows;
using game::StageRow;
using game::StageStep;

// These values are positions in the array list that ctx() builds: people is p, cams is c, stops is
// s and gauge is g. Changing the order in one place without the other would send steps to the
// wrong objects.
enum Arr : int { people, cams, stops, gauge };
enum class Then : int { none, fade, win, release };
enum class Own : int { note };

// A small table in the shapes the route tables use: exact stages, an empty
// row, an "any other" row after the level's own, a formula row.
constexpr std::array kTable = {
    row(2, 1, {on(cams, 1), walk(people, 2)}, then(Then::fade, 3.5f)),
    row(2, 3, {}, then(Then::win, 2.0f)),
    anyStage(2, {off(people, 3)}, then(Then::release)),
    stageRange(14, 1, 7, {on(stops, 2).plusStage(), setStage(1).plusStage()}),
    row(16, 1, {fuelFull(gauge), off(people, 17)}, then(Then::fade, 4.0f)),
};

struct LookupCase {
    int level, stage;
    int rowIndex;  // -1: no row
};

// Order matters because the "any other" row of level 2 also fits stages 1 and 3; they reach their
// own rows only because those are written first.
TEST(StageRowsLookup, FirstMatchingRowInWrittenOrder) {
    const LookupCase cases[] = {
        {2, 1, 0},    // exact
        {2, 3, 1},    // listed empty: a row, not "no row"
        {2, 2, 2},    // any other
        {2, 9, 2},    //
        {14, 1, 3},   // formula rows
        {14, 7, 3},   //
        {14, 8, -1},  // past the formula's stages
        {16, 1, 4},   //
        {16, 2, -1},  // unlisted pair
        {3, 1, -1},   // unlisted level
    };
    for (const LookupCase& c : cases) {
        const StageRow* r = game::findStageRow(kTable, c.level, c.stage);
        SCOPED_TRACE(testing::Message() << "level " << c.level << " stage " << c.stage);
        if (c.rowIndex < 0) {
            EXPECT_EQ(r, nullptr);
        } else {
            ASSERT_NE(r, nullptr);
            // Addresses are compared, not contents: the lookup has to return a pointer into the
            // table itself.
            EXPECT_EQ(r, &kTable[static_cast<std::size_t>(c.rowIndex)]);
        }
    }
    EXPECT_EQ(kTable[1].stepCount, 0);
    EXPECT_EQ(kTable[0].then.kind, static_cast<int>(Then::fade));
    EXPECT_FLOAT_EQ(kTable[0].then.value, 3.5f);
}

struct StageRowsRun : levelflow_test::VehicleEnd {
    eng::RefList<eng::GameObject> p, c, s, g;
    int stage = 0;
    std::vector<int> customSeen;

    game::StageContext ctx() {
        game::StageContext x;
        x.world = w.get();
        x.object = game::stageArrays({&p, &c, &s, &g});
        x.stage = &stage;
        // Packs the step's index and the stage into one number, so custom step 7 run at stage 2 is
        // recorded as 702.
        x.custom = [this](const StageStep& st, int at) { customSeen.push_back(st.index * 100 + at); };
        return x;
    }
};

TEST_F(StageRowsRun, StepsActOnTheOwnersArraysInOrder) {
    p = walkers("p", 4);
    c = objects("c", 2);
    game::runStageSteps(kTable[0], 1, ctx());
    EXPECT_TRUE(c[1]->activeSelf());
    EXPECT_TRUE(walking(p[2]));
    EXPECT_FALSE(walking(p[1]));

    // Written order: on then off leaves it off; a range switches each entry.
    constexpr StageRow order = row(1, 1, {on(people, 0, 3), off(people, 1), clip(people, 0), clipAndMover(people, 3)});
    // The range turns on entries 0 to 3, then entry 1 goes off again. Entries 0 and 3 both play
    // their clip, but only entry 3 also gets its mover enabled.
    game::runStageSteps(order, 1, ctx());
    EXPECT_TRUE(p[0]->activeSelf());
    EXPECT_FALSE(p[1]->activeSelf());
    EXPECT_TRUE(p[2]->activeSelf());
    EXPECT_TRUE(playingDefault(p[0]));
    EXPECT_FALSE(p[0]->getComponent<eng::PathMover>()->enabled());  // clip only
    EXPECT_TRUE(playingDefault(p[3]));
    EXPECT_TRUE(p[3]->getComponent<eng::PathMover>()->enabled());
}

TEST_F(StageRowsRun, FormulaRowCountsFromTheStage) {
    s = objects("s", 10);
    stage = 4;
    // Stage 4 is added to both numbers in the row: stop 2 + 4 = 6 is switched on and the counter
    // becomes 1 + 4 = 5. Stop 2 staying off shows that the bare index is not used.
    game::runStageSteps(*game::findStageRow(kTable, 14, stage), stage, ctx());
    EXPECT_TRUE(s[6]->activeSelf());
    EXPECT_FALSE(s[2]->activeSelf());
    EXPECT_EQ(stage, 5);
    // Without plusStage the value is written as it stands, so the counter becomes 3 although the
    // stage passed in is 5.
    game::runStageStep(setStage(3), 5, ctx());
    EXPECT_EQ(stage, 3);
}

TEST_F(StageRowsRun, SpriteFuelScaleDestroyAndCustom) {
    g = {clipped("gauge", 0.1f)};
    // The row switches off index 17, so the list needs 18 entries for that step to have a target.
    p = objects("p", 18);
    gm().fuelamount = 0.05f;
    game::runStageSteps(kTable[4], 1, ctx());
    EXPECT_FLOAT_EQ(gm().fuelamount, 1.0f);
    EXPECT_FLOAT_EQ(widthOf(g[0]), 1.0f);

    eng::GameObject* story = w->createObject("story");
    story->addComponent<eng::Sprite>();
    // Starting from zero scale makes it visible that the sprite step also brings the object to
    // full size.
    story->transform().setLocalScale({0, 0, 0});
    c = {story, w->createObject("doomed")};
    constexpr StageRow misc = row(1, 2, {storySprite(cams, 0, 29), scale(cams, 1, 0.5f), custom(Own::note, 7), destroy(cams, 1)});
    game::runStageSteps(misc, 2, ctx());
    EXPECT_EQ(story->getComponent<eng::Sprite>()->spriteId, "29");
    EXPECT_FLOAT_EQ(scaleOf(story), 1.0f);
    EXPECT_FLOAT_EQ(scaleOf(c[1]), 0.5f);
    EXPECT_EQ(customSeen, std::vector<int>{702});
    // Destruction is only requested at this point, which is why the object's scale could still be
    // read above.
    EXPECT_TRUE(c[1]->isDestroyRequested());
}

TEST_F(StageRowsRun, MissingEntriesAreSkipped) {
    p = objects("p", 2);  // shorter than the rows name
    p.set(5, {});
    eng::GameObject* bare = w->createObject("bare");  // no mover, animation or sprite
    c = {bare};
    constexpr StageRow r = row(1, 1, {on(people, 0, 9), walk(cams, 0), clip(cams, 0), clipAndMover(cams, 0),
                                      storySprite(cams, 0, 3), fuelFull(cams, 0), on(gauge, 4), on(17, 0)});
    // The row covers several kinds of missing target: a range running past the list, an object
    // without the needed components, an empty gauge list, and an array number, 17, beyond the four
    // supplied. The valid entries must still be switched on.
    game::runStageSteps(r, 1, ctx());
    EXPECT_TRUE(p[0]->activeSelf());
    EXPECT_TRUE(p[1]->activeSelf());

    // A context without arrays, counter or callback does nothing at all.
    game::runStageSteps(kTable[3], 1, game::StageContext{});
    game::runStageStep(custom(Own::note), 1, game::StageContext{});
}

}  // namespace
