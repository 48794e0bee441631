/*
 * Exercises the twelve-level card row, which shows three neighbouring cards and moves by one level
 * per Next or Back. `openRow` loads the scene and sets the current level but runs no frame; the
 * row sets up its window, buttons and lock icons in the first one, so stored locks must be ready
 * before it. `expectWindow` then compares the cards with the fixed slots. A tap on an open card,
 * or Play, shows the loading screen, waits a tenth of a second, writes the chosen level to
 * GameManager and loads scene 2.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

#include "PickerScreen.h"
#include "engine/audio/Audio.h"
#include "engine/core/Prefs.h"
#include "engine/render/Screen.h"
#include "engine/ui/Graphic.h"
#include "game/frontend/FrontendHelpers.h"
#include "game/frontend/levelselection1.h"
#include "game/state/GameManager.h"

namespace picker_test {
namespace {

using game::levelselection1;

struct LevelRow : PickerScreen {
    levelselection1* row = nullptr;

    void openRow(int currentLevel, bool withGameplay = true) {
        open("levelrow.json", withGameplay);
        // Set after the load and before the first frame, which is when the row reads it.
        game::GameManager::Instance().i_CurrentLevel = currentLevel;
        row = &screen<levelselection1>("LevelRow");
    }
    static std::string card(int level) { return "LevelRow/Cards/Card" + std::to_string(level); }
    eng::Vec3 at(int level) const { return obj(card(level))->transform().localPosition(); }
    float scaleOf(const std::string& path) const { return obj(path)->transform().localScale().x; }

    // The window shows levels `first` to `first` + 2 in its slots, and no card
    // left of it; `shownAfter` names the cards right of it that stand on.
    void expectWindow(int first, std::set<int> shownAfter = {}) const {
        for (int level = 1; level <= 12; ++level) {
            // With `first` = 2, levels 2, 3 and 4 must stand in slots 0, 1 and 2. Cards outside
            // the window are checked for visibility only, as their position does not matter.
            const bool inWindow = level >= first && level <= first + 2;
            EXPECT_EQ(active(card(level)), inWindow || shownAfter.count(level) > 0) << "level " << level;
            if (inWindow) {
                EXPECT_EQ(at(level), levelselection1::kSlots[static_cast<std::size_t>(level - first)]) << level;
            }
        }
    }
    float fill() const { return obj("LevelRow/Loading/Bar")->getComponent<eng::Image>()->fillAmount; }
};

struct Placement {
    int current;
    int i, a;
    int firstShown;  // the level in the left slot
    bool next, back;
    const char* line;  // the debug line of the new window, if any
};
void PrintTo(const Placement& c, std::ostream* os) { *os << "current level " << c.current; }
struct RowOpens : LevelRow, ::testing::WithParamInterface<Placement> {};

TEST_P(RowOpens, WithTheCurrentLevelInTheLeftSlot) {
    const Placement& c = GetParam();
    openRow(c.current);
    // Paused before the first frame, so that the check below can see the row resume it.
    w->service<eng::Audio>().setListenerPaused(true);  // as a level leaves it
    frame();
    EXPECT_EQ(row->i, c.i);
    EXPECT_EQ(row->a, c.a);
    expectWindow(c.firstShown);
    EXPECT_EQ(active("LevelRow/Next"), c.next);
    EXPECT_EQ(active("LevelRow/Back"), c.back);
    if (c.line) {
        EXPECT_TRUE(logged(c.line));
    }
    EXPECT_FALSE(w->service<eng::Audio>().listenerPaused());
    // Holds for current levels 1 and 12, where the row opens on its first window without moving
    // cards, so card 4 keeps the place the fixture gave it.
    if (c.a == 0) {
        EXPECT_FLOAT_EQ(at(4).x, 1100.0f) << "the scene's layout stays";
    }
}

// The last full window is 10 to 12, so level 11 opens on it as well instead of leaving a slot
// empty. Level 12 opens on the first window, like level 1.
INSTANTIATE_TEST_SUITE_P(Levels, RowOpens,
                         ::testing::Values(Placement{1, 0, 0, 1, true, false, nullptr},
                                           Placement{2, 1, 1, 2, true, true, "1"},
                                           Placement{5, 4, 1, 5, true, true, nullptr},
                                           Placement{10, 9, 1, 10, false, true, nullptr},
                                           Placement{11, 9, 1, 10, false, true, nullptr},
                                           Placement{12, 0, 0, 1, true, false, nullptr}));

TEST_F(LevelRow, NextFromTheNinthWindowShowsTheLastAndHidesNext) {
    // Opens on levels 9 to 11, one move before the last window.
    openRow(9);
    frame();
    ASSERT_EQ(row->i, 8);
    tap("LevelRow/Next");
    EXPECT_EQ(row->i, 9);
    EXPECT_EQ(row->a, 2);
    expectWindow(10);
    EXPECT_FALSE(active("LevelRow/Next"));
    EXPECT_TRUE(active("LevelRow/Back"));
}

TEST_F(LevelRow, BackFromTheSecondWindowShowsTheFirstAndHidesBack) {
    // Opens on levels 2 to 4, so a single Back reaches the first window.
    openRow(2);
    frame();
    tap("LevelRow/Back");
    EXPECT_EQ(row->i, 0);
    expectWindow(1);
    EXPECT_FALSE(active("LevelRow/Back"));
    EXPECT_TRUE(logged("dc"));
    EXPECT_EQ(row->a, 1) << "moves are never taken back";
}

TEST_F(LevelRow, BackWaitsForAForwardMoveOnAFirstVisit) {
    openRow(1);
    frame();
    // Called directly because the hidden button cannot be tapped; the window must stay at levels 1
    // to 3.
    row->back1();  // a scene event could show Back before any move
    EXPECT_EQ(row->i, 0);
    expectWindow(1);
    tap("LevelRow/Next");
    EXPECT_EQ(row->i, 1);
    expectWindow(2);
    EXPECT_TRUE(active("LevelRow/Back"));
    tap("LevelRow/Back");
    expectWindow(1);
}

// Next shown again at the last window only counts; the first Back then only
// steps the count back, the second moves the window.
TEST_F(LevelRow, NextPastTheLastWindowThenTwoBacks) {
    openRow(10);
    frame();
    // Shows Next again, which opening on the last window had hidden; the tap below needs it.
    row->stop1();
    ASSERT_TRUE(active("LevelRow/Next"));
    tap("LevelRow/Next");
    EXPECT_EQ(row->i, 10);
    EXPECT_EQ(row->a, 2);
    // There is no card after 12, so the window stays on 10 to 12.
    expectWindow(10);

    tap("LevelRow/Back");
    EXPECT_EQ(row->i, 9);
    expectWindow(10);
    tap("LevelRow/Back");
    EXPECT_EQ(row->i, 8);
    // Now levels 9 to 11 are shown, so card 12 is hidden and Next has somewhere to go again.
    expectWindow(9);
    EXPECT_FALSE(active(card(12)));
    EXPECT_TRUE(active("LevelRow/Next"));
}

struct Choice {
    const char* name;
    bool lockedKey;  // the key stored as 1; otherwise it is missing
};
void PrintTo(const Choice& c, std::ostream* os) { *os << c.name; }
struct CardTap : LevelRow, ::testing::WithParamInterface<Choice> {};

TEST_P(CardTap, StartsAnOpenLevelOnly) {
    openRow(1);
    seedLocks();
    // All levels were just locked; deleting the key opens level 4, since a missing key counts as
    // open.
    if (!GetParam().lockedKey) w->prefs().deleteKey(game::levelLockKey(4));
    frame();
    // Moves the window from 1 to 3 on to 2 to 4, which puts card 4 in the right slot.
    row->next1();  // level 4 in the window
    frame();
    const int before = scene();
    tap(card(4));
    // Longer than the tenth of a second before a load, so both outcomes are settled here.
    step(0.2f);
    if (GetParam().lockedKey) {
        // A refused tap leaves no trace: the choice stays at 1, no loading screen appears and the
        // buttons keep their size.
        EXPECT_EQ(row->levelselect, 1);
        EXPECT_FALSE(active("LevelRow/Loading"));
        EXPECT_FLOAT_EQ(scaleOf("LevelRow/Next"), 1.0f);
        EXPECT_EQ(scene(), before);
        return;
    }
    EXPECT_EQ(scene(), 2);
    EXPECT_EQ(game::GameManager::Instance().i_CurrentLevel, 4);
}

INSTANTIATE_TEST_SUITE_P(Keys, CardTap, ::testing::Values(Choice{"storedOne", true}, Choice{"missing", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelRow, AChosenCardShrinksTheButtonsAndLoadsAfterATenthOfASecond) {
    openRow(1);
    frame();
    row->select(3);
    EXPECT_EQ(row->levelselect, 3);
    // The buttons are scaled to zero. Play is left alone on this path and shrinks only when it is
    // pressed itself.
    for (const char* b : {"LevelRow/Next", "LevelRow/Back", "LevelRow/Background"})
        EXPECT_EQ(obj(b)->transform().localScale(), eng::Vec3(0, 0, 0)) << b;
    EXPECT_FLOAT_EQ(scaleOf("LevelRow/Play"), 1.0f);
    EXPECT_TRUE(active("LevelRow/Loading"));
    // The two steps, 0.09 s and then 0.12 s in total, lie on either side of the 0.1 s wait.
    step(0.09f);
    EXPECT_EQ(game::GameManager::Instance().i_CurrentLevel, 1) << "not before the wait";
    step(0.03f);
    EXPECT_EQ(game::GameManager::Instance().i_CurrentLevel, 3);
}

TEST_F(LevelRow, PlayStartsTheChosenLevelWithoutALockTest) {
    openRow(6);
    seedLocks();
    frame();
    // Set after the first frame, so the row's own start cannot replace it. Level 9 is what gets
    // loaded, although the current level was 6 and 9 has its lock stored.
    row->levelselect = 9;  // locked, as the scene may leave it
    tap("LevelRow/Play");
    EXPECT_TRUE(logged("6"));
    EXPECT_EQ(obj("LevelRow/Play")->transform().localScale(), eng::Vec3(0, 0, 0));
    step(0.2f);
    EXPECT_EQ(scene(), 2);
    EXPECT_EQ(game::GameManager::Instance().i_CurrentLevel, 9);
}

TEST_F(LevelRow, TheBarGrowsAFixedStepAFrameAndHoldsAtOne) {
    openRow(1, /*withGameplay=*/false);  // the load fails, so the screen stays to be watched
    frame();
    // Portrait is set first so that the change to LandscapeLeft can be seen.
    w->service<eng::Screen>().setOrientation(eng::ScreenOrientation::Portrait);
    row->select(1);
    // Waits for the flag, not for a fixed number of frames; if 20 frames do not bring it, the
    // assertion ends the test.
    for (int k = 0; k < 20 && !row->isok; ++k) frame();
    ASSERT_TRUE(row->isok);
    EXPECT_FLOAT_EQ(fill(), 0.0f);
    EXPECT_EQ(w->service<eng::Screen>().orientation(), eng::ScreenOrientation::LandscapeLeft);
    for (int f = 1; f <= 20; ++f) {
        frame();
        // Fifteen steps of 0.065 give 0.975; the sixteenth would give 1.04 and is held at 1.
        if (f < 16) {
            EXPECT_NEAR(fill(), 0.065f * static_cast<float>(f), 1e-5f) << "frame " << f;
        } else {
            EXPECT_EQ(fill(), 1.0f) << "frame " << f;
        }
    }
}

struct LockCase {
    const char* name;
    bool seeded;
    std::set<int> opened;
};
void PrintTo(const LockCase& c, std::ostream* os) { *os << c.name; }
struct RowLocks : LevelRow, ::testing::WithParamInterface<LockCase> {};

TEST_P(RowLocks, CoverTheLockedLevelsOnly) {
    const LockCase& c = GetParam();
    openRow(1);
    if (c.seeded) seedLocks();
    // Applied after the seeding, which would otherwise lock these levels again.
    for (int n : c.opened) setLocked(n, false);
    frame();
    // Level 1 has no icon to check. Without seeding no key exists, so every level counts as open
    // and no icon shows.
    for (int n = 2; n <= 12; ++n)
        EXPECT_EQ(active("LevelRow/Locks/Lock" + std::to_string(n)), c.seeded && !c.opened.count(n)) << n;
}

INSTANTIATE_TEST_SUITE_P(Stores, RowLocks,
                         ::testing::Values(LockCase{"unseeded", false, {}}, LockCase{"seeded", true, {}},
                                           LockCase{"won", true, {2, 3, 12}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A scene with fewer cards and locks than the row expects loses only what is missing.
TEST_F(LevelRow, ShortListsAreSkipped) {
    openRow(10);
    // Cards 11 and 12 are gone, so the window at level 10 can fill its left slot only; the lock
    // list ends after three entries.
    row->levels.resize(10);
    row->locked.resize(3);
    frame();
    EXPECT_TRUE(active(card(10)));
    EXPECT_EQ(at(10), levelselection1::kSlots[0]);
    // From 9, three Backs lead to 6 and four Nexts to 10, so the missing cards are passed in both
    // directions.
    for (int k = 0; k < 3; ++k) row->back1();
    for (int k = 0; k < 4; ++k) row->next1();
    EXPECT_EQ(row->i, 10);
}

TEST_F(LevelRow, MenuButtonLoadsTheMainMenu) {
    openRow(1);
    frame();
    // Menu needs no wait: one frame after the tap scene 0 is loaded.
    tap("LevelRow/Menu");
    frame();
    EXPECT_EQ(scene(), 0);
}

}  // namespace
}  // namespace picker_test
