/*
 * Tests the ranking board and the finish line on small worlds without a race. The board copies the
 * names out of the shared ranking list when it comes out, so a test fills the list and creates the
 * labels before it calls board(). The finish line is driven by handing tagged colliders to
 * onTriggerEnter. A collider_bike pass is counted and moves the effect to the spot chosen by the
 * saved levelConditions value, while a myCar pass switches on the effect's renderer the first time
 * and leaves it in place.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/sprites/TextMesh.h"
#include "game/vehicles/movers/BOARD.h"
#include "game/vehicles/movers/Ranking_list.h"
#include "game/vehicles/movers/collider_to_create_finish_line.h"
#include "support/TestWorld.h"

namespace {

constexpr float kFrame = 1.0f / 64.0f;

struct Board : ::testing::Test {
    std::unique_ptr<eng::World> w;
    void SetUp() override {
        // The list is shared by all boards and outlives the world, so it is cleared before and
        // after each test to keep names from carrying over.
        game::Ranking_list::ResetForTests();
        w = test::makeWorld();
    }
    void TearDown() override {
        w.reset();
        game::Ranking_list::ResetForTests();
    }
    // Rank labels as text meshes, name labels as interface texts, each holding "?".
    void labels(int skip = 0) {
        for (int i = 1; i <= 8; ++i) {
            // Labels are numbered from 1, so the default of 0 skips none.
            if (i == skip) continue;
            w->createObject("rank" + std::to_string(i))->addComponent<eng::TextMesh>()->text = "?";
            w->createObject("name" + std::to_string(i))->addComponent<eng::Text>()->text = "?";
        }
    }
    std::string rank(int i) const { return w->find("rank" + std::to_string(i))->getComponent<eng::TextMesh>()->text; }
    std::string name(int i) const { return w->find("name" + std::to_string(i))->getComponent<eng::Text>()->text; }
    // Call this last: the frame it runs is where the board comes out, copies the names and writes
    // the labels. The world owns the returned board.
    game::BOARD& board(std::vector<std::string> ranks = std::vector<std::string>(8, "x")) {
        auto* b = w->createObject("Board")->addComponent<game::BOARD>();
        b->RANKS_ = std::move(ranks);
        w->frame(kFrame);
        return *b;
    }
};

// Nothing fills the ranking list, and an entry never assigned counts as a name.
TEST_F(Board, AnUnfilledListShowsOneToEightWithEmptyNames) {
    labels();
    board();
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(rank(i), std::to_string(i) + ".") << i;
        EXPECT_EQ(name(i), "") << i;
    }
}

TEST_F(Board, AssignedNamesShowAndEmptyOnesBlankTheirRow) {
    game::Ranking_list::NAMES_[0] = "Asha";
    // An assigned empty string differs from an entry that was never assigned. This one blanks row
    // 3 including its number, while the untouched entry 1 still leaves "2." in row 2. Entries
    // count from 0 and rows from 1.
    game::Ranking_list::NAMES_[2] = "";
    game::Ranking_list::NAMES_[7] = "Ravi";
    labels();
    game::BOARD& b = board();
    EXPECT_EQ(rank(1), "1.");
    EXPECT_EQ(name(1), "Asha");
    EXPECT_EQ(rank(2), "2.");
    EXPECT_EQ(rank(3), "");
    EXPECT_EQ(name(3), "");
    EXPECT_EQ(b.RANKS_[2], "");
    EXPECT_EQ(rank(8), "8.");
    EXPECT_EQ(name(8), "Ravi");
    // The board took its own copy when it came out.
    game::Ranking_list::NAMES_[0] = "Later";
    // Writing the labels again still shows Asha, so the rows come from the board's copy and not
    // from the list.
    b.SetData();
    EXPECT_EQ(name(1), "Asha");
}

// Mended: a missing label is skipped and a list shorter than eight grows.
TEST_F(Board, MissingLabelsAndAShortRankListAreSkipped) {
    labels(4);
    // Two entries for eight rows: the list has to grow before the later rows are written, and the
    // gap at row 4 must not stop rows 5 to 8.
    game::BOARD& b = board({"a", "b"});
    ASSERT_GE(b.RANKS_.size(), 8u);
    EXPECT_EQ(rank(3), "3.");
    EXPECT_EQ(w->find("rank4"), nullptr);
    EXPECT_EQ(rank(8), "8.");
}

struct Finish : ::testing::Test {
    std::unique_ptr<eng::World> w;
    game::collider_to_create_finish_line* line = nullptr;
    eng::GameObject* fx = nullptr;
    eng::MeshRenderer* shown = nullptr;

    void SetUp() override {
        w = test::makeWorld();
        line = w->createObject("FinishLine")->addComponent<game::collider_to_create_finish_line>();
        fx = w->createObject("FXinish");
        // The renderer sits on a child of the effect, so the line has to look below FXinish to
        // switch it on.
        eng::GameObject* child = w->createObject("Flags", fx);
        shown = child->addComponent<eng::MeshRenderer>();
        shown->setEnabled(false);
        // The spots differ in both position and heading: finish0 is at x 10 with 30 degrees and
        // finish2 at x 30 with 90, so a result tells which one was used.
        for (int n = 0; n < 3; ++n) {
            eng::GameObject* spot = w->createObject("finish" + std::to_string(n));
            spot->transform().setPosition({10.0f * (n + 1), 0, 5});
            spot->transform().setEulerAngles({0, 30.0f * (n + 1), 0});
        }
        w->frame(kFrame);
    }
    // Each call makes a new object, and its tag is what the line goes by. The world owns the
    // collider.
    eng::Collider& passer(const char* tag) {
        eng::GameObject* g = w->createObject(tag);
        g->setTag(tag);
        return *g->addComponent<eng::BoxCollider>();
    }
    eng::Vec3 fxAt() const { return fx->transform().position(); }
};

TEST_F(Finish, AnAiRiderMovesTheEffectToTheChosenSpot) {
    struct Case {
        int conditions;  // -1: the key is missing
        eng::Vec3 at;
        float yaw;
    };
    // A missing key gives the same spot as 0. That case must come first, because the key stays in
    // the preferences once a later case has set it.
    const Case cases[] = {{-1, {10, 0, 5}, 30.0f}, {0, {10, 0, 5}, 30.0f}, {2, {30, 0, 5}, 90.0f}};
    for (const Case& k : cases) {
        if (k.conditions >= 0) w->prefs().setInt("levelConditions", k.conditions);
        // Moved away first, so that standing on the spot afterwards proves this pass put it there.
        fx->transform().setPosition({-1, -1, -1});
        line->onTriggerEnter(passer("collider_bike"));
        EXPECT_EQ(fxAt(), k.at) << k.conditions;
        EXPECT_NEAR(eng::wrap360(fx->transform().eulerAngles().y), k.yaw, 1e-3f) << k.conditions;
        EXPECT_FALSE(shown->enabled());
    }
    EXPECT_EQ(line->rank, 3);
    EXPECT_TRUE(line->second);
}

TEST_F(Finish, LaterPassesPutItOnTheSameSpotAgain) {
    line->onTriggerEnter(passer("collider_bike"));
    fx->transform().setPosition({0, 0, 0});
    line->onTriggerEnter(passer("collider_bike"));
    EXPECT_EQ(fxAt(), eng::Vec3(10, 0, 5));
    EXPECT_EQ(line->rank, 2);
}

// Mended: a missing effect or spot is skipped; the passes are still counted.
TEST_F(Finish, AMissingSpotOrEffectMovesNothing) {
    // Only finish0 to finish2 exist, so 7 names no spot.
    w->prefs().setInt("levelConditions", 7);
    line->onTriggerEnter(passer("collider_bike"));
    EXPECT_EQ(fxAt(), eng::Vec3(0, 0, 0));
    w->prefs().setInt("levelConditions", 1);
    // The spot is valid this time, but the inactive effect is treated as missing.
    fx->setActive(false);
    line->onTriggerEnter(passer("collider_bike"));
    line->onTriggerEnter(passer("myCar"));
    EXPECT_EQ(fxAt(), eng::Vec3(0, 0, 0));
    // The two bike passes are counted even though nothing moved. The player's pass is not.
    EXPECT_EQ(line->rank, 2);
}

TEST_F(Finish, ThePlayersArrivalShowsTheEffectOnce) {
    line->onTriggerEnter(passer("Untagged"));
    EXPECT_FALSE(shown->enabled());
    EXPECT_EQ(line->rank, 0);
    line->onTriggerEnter(passer("myCar"));
    EXPECT_TRUE(shown->enabled());
    EXPECT_FALSE(line->second);
    EXPECT_EQ(fxAt(), eng::Vec3(0, 0, 0));  // the player does not move it
    // Switched off by hand, so a second arrival that showed it again would be noticed.
    shown->setEnabled(false);
    line->onTriggerEnter(passer("myCar"));
    EXPECT_FALSE(shown->enabled());
}

}  // namespace
