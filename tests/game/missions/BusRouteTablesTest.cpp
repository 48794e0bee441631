// The bus route's three stage tables, run through a stop of the route.
#include <gtest/gtest.h>

#include <vector>

#include "ParkingFixture.h"
#include "game/missions/busroute/BusRouteTables.h"

namespace {

using parking_test::ParkingWorld;
namespace br = game::busroute;

// The last two ask for more than an active object: walking and playing also check what the figure
// is doing.
enum class Is { on, off, walking, playing };

struct Expect {
    br::Arr array;
    int index;
    Is state;
};

// One stop of the route from parking to the next stage. A winning stop ends at the level-end
// dialog, so its dark list stays empty, its count does not change and it has no next stop.
struct TableCase {
    const char* what;
    int level, count;
    std::vector<Expect> cut;  // once the cut-scene has started
    float delay;              // until the fade, or until the level-end guard
    bool wins;
    std::vector<Expect> dark;  // after the stage fade
    int countAfter;
    int nextStop;  // -1 none
};

const std::vector<TableCase>& cases() {
    static const std::vector<TableCase> all = {
        {"level 2 count 2", 2, 2,
         {{br::cam, 2, Is::on}, {br::passanger, 3, Is::walking}},
         3.5f, false,
         {{br::passanger, 3, Is::off}, {br::cam, 2, Is::off}},
         3, 3},
        {"level 5 count 3", 5, 3,
         {{br::drops, 0, Is::off}, {br::drops, 1, Is::off}, {br::passanger, 3, Is::on}, {br::passanger, 1, Is::on}},
         2.0f, false,
         {{br::passanger, 3, Is::off}, {br::passanger, 1, Is::off}},
         4, 11},
        {"level 14 count 8", 14, 8,
         {{br::drops, 1, Is::off}, {br::passanger, 10, Is::on}},
         2.0f, true, {}, 8, -1},
        {"level 16 count 1", 16, 1,
         {{br::drops, 5, Is::on}, {br::passanger, 17, Is::on}},
         4.0f, false,
         {{br::passanger, 17, Is::off}},
         2, 14},
        {"level 13 count 1", 13, 1,
         {{br::passanger, 0, Is::playing}, {br::cam, 0, Is::on}},
         3.0f, false,
         {{br::drops, 0, Is::on}, {br::passanger, 0, Is::off}},
         2, 0},
        {"level 15 count 3 (formula)", 15, 3,
         {{br::passanger, 13, Is::playing}, {br::cam, 8, Is::on}},
         3.0f, false,
         {{br::drops, 3, Is::on}, {br::passanger, 13, Is::off}},
         4, 12},
    };
    return all;
}

struct BusRouteTables : ParkingWorld {
    // Turns a table's array and index into the object on the bus. For br::obj the index is ignored
    // because it is a single object, and a value outside the enum gives an empty reference, which
    // check reports.
    eng::Ref<eng::GameObject> entry(br::Arr a, int k) {
        switch (a) {
            case br::passanger: return bus->passanger[k];
            case br::drops: return bus->drops[k];
            case br::cam: return bus->cam[k];
            case br::stops: return bus->stops[k];
            case br::control: return bus->control[k];
            case br::obj: return bus->obj;
        }
        return {};
    }
    void check(const std::vector<Expect>& list) {
        for (const Expect& e : list) {
            const eng::Ref<eng::GameObject> g = entry(e.array, e.index);
            SCOPED_TRACE(testing::Message() << "array " << e.array << " [" << e.index << "]");
            // A failed ASSERT leaves only this helper, not the test that called it, so the
            // remaining entries of the list are skipped while the caller goes on.
            ASSERT_TRUE(g);
            switch (e.state) {
                case Is::on: EXPECT_TRUE(g->activeSelf()); break;
                case Is::off: EXPECT_FALSE(g->activeSelf()); break;
                case Is::walking: EXPECT_TRUE(walking(g)); break;
                case Is::playing: EXPECT_TRUE(playingDefault(g)); break;
            }
        }
    }
};

TEST_F(BusRouteTables, StopsRunTheirRows) {
    for (const TableCase& c : cases()) {
        SCOPED_TRACE(c.what);
        // Rebuilds the world by hand so that no switched object or count carries over between
        // rows. The calls stay paired: the framework's own SetUp comes before the first TearDown
        // here, and its TearDown follows the last SetUp.
        TearDown();
        SetUp();
        build(c.level, c.count);
        // A nearly empty tank, so that the refill expected of level 16 below is a visible change.
        gm().fuelamount = 0.1f;
        // What the cut-scene switches off starts on, so the switch shows.
        // Figures that play their clip stand in the scene.
        for (const Expect& e : c.cut)
            if (e.state == Is::off || e.state == Is::playing) entry(e.array, e.index)->setActive(true);
        ASSERT_TRUE(park());
        check(c.cut);
        // Stops a tenth of a second before the delay is over, and the next step goes a tenth past
        // it. For level 2 that means looking at 3.4 s and 3.6 s around a delay of 3.5 s.
        step(c.delay - 0.1f);
        EXPECT_FALSE(bus->fadeImg->activeSelf());
        EXPECT_FALSE(anyDialog());
        if (c.wins) {
            // The win is already set while the dialog is still waiting for the delay; the two must
            // not be expected together.
            EXPECT_TRUE(gm().gamewin);
            step(0.2f);
            EXPECT_TRUE(shown("LevelCompleteDialog"));
            EXPECT_EQ(gm().count, c.countAfter);
            EXPECT_TRUE(controlsHidden());
            continue;
        }
        step(0.2f);
        EXPECT_TRUE(bus->fadeImg->activeSelf());
        // Runs the fade through. The dark switches, the controls, the raised count and the
        // released bus are results of the fade, so they are checked only after it.
        fadeAlphas();
        check(c.dark);
        EXPECT_TRUE(controlsShown());
        EXPECT_EQ(gm().count, c.countAfter);
        if (c.nextStop >= 0) {
            EXPECT_TRUE(bus->stops[c.nextStop]->activeSelf());
        }
        EXPECT_FALSE(bus->first);
        EXPECT_FALSE(frozen());
        EXPECT_FALSE(gm().gamewin);
        if (c.level == 16) {
            // The tank goes from the 0.1 set above to full, and the width of drops entry 6 must
            // show the same.
            EXPECT_FLOAT_EQ(gm().fuelamount, 1.0f);
            EXPECT_FLOAT_EQ(widthOf(bus->drops[6]), 1.0f);
        }
    }
}

TEST_F(BusRouteTables, LevelFiveNextStopWinsOneSecondAfterItIsReached) {
    build(5, 3);
    ASSERT_TRUE(park());
    fadeAlphas();
    // Guards the second stop: only count 4 wins in level 5, so without this advance the next
    // parking would not test the win.
    ASSERT_EQ(gm().count, 4);
    ASSERT_TRUE(park());
    EXPECT_TRUE(gm().gamewin);
    step(0.9f);
    EXPECT_FALSE(shown("LevelCompleteDialog"));
    step(0.2f);
    EXPECT_TRUE(shown("LevelCompleteDialog"));
}

TEST_F(BusRouteTables, UnlistedPairsKeepEachTablesPolicy) {
    build(7, 9);
    // Cut-scene: nothing, the bus stays halted.
    ASSERT_TRUE(park());
    // Longer than the longest delay in the case table, 4 s, so a fade that was merely late would
    // have appeared by now.
    step(5.0f);
    EXPECT_TRUE(bus->first);
    EXPECT_FALSE(bus->fadeImg->activeSelf());
    // Full dark: only the fade-in.
    bus->startfading();
    const std::vector<float> seen = fadeAlphas();
    EXPECT_FALSE(seen.empty());
    EXPECT_FALSE(bus->fadeImg->activeSelf());
    EXPECT_TRUE(controlsHidden());
    EXPECT_TRUE(bus->first);
    // Next stop: `first` cleared and the bus released, nothing else.
    bus->endingpart();
    EXPECT_FALSE(bus->first);
    EXPECT_FALSE(frozen());
    // An unlisted pair leaves the count alone. This is what separates it from a row that is listed
    // but empty, which still raises the count, as the next test shows.
    EXPECT_EQ(gm().count, 9);
}

TEST_F(BusRouteTables, ListedEmptyRowsStillAdvance) {
    for (int level : {10, 11}) {
        SCOPED_TRACE(level);
        gm().i_CurrentLevel = level;
        gm().count = 1;
        // Builds the bus in the first round only. Later rounds just change level and count, which
        // the stage code reads again on each call.
        if (!bus) build(level);
        // Calls the last part of a stage directly, without parking or fading, so only the
        // next-stop table is exercised.
        bus->endingpart();
        EXPECT_EQ(gm().count, 2);
        bus->endingpart();
        EXPECT_EQ(gm().count, 3);
    }
}

TEST(BusRouteTablesData, LevelTwoAnyOtherAndFormulaRows) {
    // Level 2's full dark: count 1 its own row, every other count the same row.
    const game::StageRow* one = game::findStageRow(br::kBusFullDark, 2, 1);
    const game::StageRow* other = game::findStageRow(br::kBusFullDark, 2, 7);
    ASSERT_NE(one, nullptr);
    ASSERT_NE(other, nullptr);
    // Rows are compared by address: different pointers mean separate rows, and equal pointers mean
    // that the same row answered for both counts.
    EXPECT_NE(one, other);
    EXPECT_EQ(other, game::findStageRow(br::kBusFullDark, 2, 0));
    // Formula rows answer only their stages.
    EXPECT_NE(game::findStageRow(br::kBusNextStops, 14, 7), nullptr);
    // Count 8 is where level 14 is won, so there is no further stop to switch on.
    EXPECT_EQ(game::findStageRow(br::kBusNextStops, 14, 8), nullptr);
    EXPECT_EQ(game::findStageRow(br::kBusNextStops, 15, 5), nullptr);
    // Level 1 never switches at full dark and has no cut-scene rows.
    EXPECT_EQ(game::findStageRow(br::kBusFullDark, 1, 1), nullptr);
    EXPECT_EQ(game::findStageRow(br::kBusCutScenes, 1, 1), nullptr);
}

TEST_F(BusRouteTables, FormulaRowsSwitchCountPlusOffset) {
    struct F {
        int level, count, stop;
    };
    // Level 14 adds 2 to the count (1 gives 3, 7 gives 9) and level 15 adds 9 (1 gives 10, 4 gives
    // 13). The pairs are the lowest and highest counts tried for each formula. All four stops
    // differ, so one left on by an earlier round can't satisfy a later check.
    for (const F f : {F{14, 1, 3}, F{14, 7, 9}, F{15, 1, 10}, F{15, 4, 13}}) {
        SCOPED_TRACE(testing::Message() << f.level << "/" << f.count);
        gm().i_CurrentLevel = f.level;
        gm().count = f.count;
        if (!bus) build(f.level, f.count);
        bus->endingpart();
        EXPECT_TRUE(bus->stops[f.stop]->activeSelf());
        EXPECT_EQ(gm().count, f.count + 1);
    }
}

}  // namespace
