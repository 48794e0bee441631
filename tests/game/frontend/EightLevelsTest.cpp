/*
 * Drives the eight-level picker through Next, Back, Play and Menu, and checks the row's position,
 * the visible buttons, the wheel animators and the level handed to GameManager. `openPicker` loads
 * the scene without running a frame, so a test can place rows, locks and the current level before
 * its first frame() starts the picker. A slide takes two seconds and drops presses made meanwhile,
 * so `next` and `back` step past its end. The row moves 8 units to the left per level, from 0 at
 * level 1 to -56 at level 8.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "PickerScreen.h"
#include "engine/ui/sprites/SpriteAnimator.h"
#include "game/frontend/SelectionScene.h"
#include "game/state/GameManager.h"

namespace picker_test {
namespace {

using game::SelectionScene;

constexpr float kSlide = 2.1f;  // a little past a slide's two seconds

struct EightLevels : PickerScreen {
    SelectionScene* picker = nullptr;

    void openPicker() {
        open("eightlevels.json");
        picker = &screen<SelectionScene>("EightLevels");
    }
    float rowX() const { return obj("Item")->transform().localPosition().x; }
    bool playing(int k) const {
        return obj("Wheels/animation" + std::to_string(k))->getComponent<eng::SpriteAnimator>()->isPlaying();
    }
    bool shown(const char* button) const { return active(std::string("EightLevels/") + button); }
    void next() {
        picker->nextB();
        step(kSlide);
    }
    void back() {
        picker->backb();
        step(kSlide);
    }
};

TEST_F(EightLevels, OpensOnLevelOneWithTheRowsBouncingIn) {
    openPicker();
    // Level 5 is set to show that the picker ignores it and opens on level 1.
    game::GameManager::Instance().i_CurrentLevel = 5;
    obj("Item")->transform().setLocalPosition({12, 0, 0});  // a scene sliding the rows in from the right
    obj("Item1")->transform().setLocalPosition({20, 3.5f, 0});
    seedLocks();
    // Seeded locks cover levels 2 to 8; opening 3 leaves its icon as the only one hidden.
    setLocked(3, false);
    frame();
    EXPECT_EQ(picker->pNum, 1);
    // The first row needs one second, so it has arrived while the second is still on its way.
    step(1.0f);
    EXPECT_FLOAT_EQ(rowX(), 0.0f);
    EXPECT_NE(obj("Item1")->transform().localPosition().x, 0.0f) << "the second row takes two seconds";
    step(1.0f);
    EXPECT_FLOAT_EQ(obj("Item1")->transform().localPosition().x, 0.0f);
    for (int n = 2; n <= 8; ++n) EXPECT_EQ(active("Item/Level" + std::to_string(n) + "/Lock"), n != 3) << n;
}

TEST_F(EightLevels, EachNextSlidesOneLevelUntilTheLastBlocksIt) {
    openPicker();
    frame();
    step(2.0f);
    for (int p = 2; p <= 8; ++p) {
        picker->nextB();
        // Halfway through the slide the buttons are hidden and all eight animators run; the 1.1 s
        // below brings the total to 2.1 s, just past the end.
        step(1.0f);
        EXPECT_FALSE(shown("Next"));
        EXPECT_FALSE(shown("Back"));
        EXPECT_FALSE(shown("Play"));
        for (int k = 1; k <= 8; ++k) EXPECT_TRUE(playing(k)) << "animation" << k << " while sliding to " << p;
        step(1.1f);
        EXPECT_EQ(picker->pNum, p);
        // The target comes from the level number: level 2 lies at -8, level 3 at -16.
        EXPECT_FLOAT_EQ(rowX(), SelectionScene::rowX(p));
        EXPECT_TRUE(shown("Back"));
        EXPECT_TRUE(shown("Play"));
        EXPECT_TRUE(shown("Menu"));
        EXPECT_EQ(shown("Next"), p < 8) << p;
        EXPECT_TRUE(playing(1)) << "the first animator runs on after a Next";
    }
    EXPECT_FLOAT_EQ(rowX(), -56.0f);
    EXPECT_TRUE(logged("belmo"));
    // Once the slide is over animator 8 stands still, while animator 1 goes on.
    EXPECT_FALSE(playing(8));

    next();
    EXPECT_EQ(picker->pNum, 8) << "Next is blocked at the last level";
    EXPECT_FLOAT_EQ(rowX(), -56.0f);

    back();
    EXPECT_EQ(picker->pNum, 7);
    EXPECT_FLOAT_EQ(rowX(), -48.0f);
    EXPECT_TRUE(shown("Next"));
    next();
    EXPECT_EQ(picker->pNum, 8) << "one Back unblocks Next";
}

TEST_F(EightLevels, BackToLevelOneHidesBackAndStopsTheFirstAnimator) {
    openPicker();
    frame();
    step(2.0f);
    // Two Nexts reach level 3, so the first Back lands on 2, where Back stays visible and nothing
    // is logged yet.
    next();
    next();
    back();
    EXPECT_FALSE(logged("Stop"));
    EXPECT_TRUE(shown("Back"));
    back();
    EXPECT_EQ(picker->pNum, 1);
    EXPECT_FLOAT_EQ(rowX(), 0.0f);
    EXPECT_FALSE(shown("Back"));
    EXPECT_TRUE(shown("Next"));
    EXPECT_TRUE(shown("Play"));
    EXPECT_TRUE(shown("Menu"));
    // Arriving at level 1 also stops animator 1, which a Next leaves running.
    for (int k = 1; k <= 8; ++k) EXPECT_FALSE(playing(k)) << k;
    EXPECT_TRUE(logged("Stop"));
}

// A Next during the opening bounce still lands on the grid, and the row's ends
// are where the level number says, so no level outside 1 to 8 can be reached.
TEST_F(EightLevels, ANextDuringTheOpeningBounceStaysOnTheGrid) {
    openPicker();
    obj("Item")->transform().setLocalPosition({20, 0, 0});
    frame();
    step(0.3f);
    // Makes sure the row is still bouncing; at 0 already, the test would show nothing.
    ASSERT_NE(rowX(), 0.0f);
    picker->backb();  // nothing before level 1
    EXPECT_EQ(picker->pNum, 1);
    next();
    EXPECT_EQ(picker->pNum, 2);
    // The slide aims at level 2's place and not at 8 units from wherever the row was, so it ends
    // at exactly -8.
    EXPECT_FLOAT_EQ(rowX(), -8.0f);
    // Level 8 is six steps away and level 1 then seven, so ten presses run into the end each time.
    for (int k = 0; k < 10; ++k) next();
    EXPECT_EQ(picker->pNum, 8);
    EXPECT_FLOAT_EQ(rowX(), -56.0f);
    EXPECT_FALSE(shown("Next"));
    for (int k = 0; k < 10; ++k) back();
    EXPECT_EQ(picker->pNum, 1);
    EXPECT_FLOAT_EQ(rowX(), 0.0f);
    EXPECT_FALSE(shown("Back"));
    game::GameManager::Instance().i_CurrentLevel = 5;
    // Writes the picker's own level, 1, over the 5 set above.
    picker->LoadNextlevel();
    EXPECT_EQ(game::GameManager::Instance().i_CurrentLevel, 1);
}

TEST_F(EightLevels, ASecondPressDuringASlideIsIgnored) {
    openPicker();
    frame();
    step(2.0f);
    picker->nextB();
    step(0.5f);
    // Dropped, not queued: after the wait the picker is on 2, not 3.
    picker->nextB();
    step(kSlide);
    EXPECT_EQ(picker->pNum, 2);
    EXPECT_FLOAT_EQ(rowX(), -8.0f);
    picker->backb();
    step(0.5f);
    picker->backb();
    // The opposite button is dropped as well, or the picker would come back to 2.
    picker->nextB();
    step(kSlide);
    EXPECT_EQ(picker->pNum, 1);
    EXPECT_FLOAT_EQ(rowX(), 0.0f);
}

struct PlayCase {
    const char* name;
    int level;
    bool lockedKey;  // the level's key stored as 1; otherwise missing
};
void PrintTo(const PlayCase& c, std::ostream* os) { *os << c.name; }
struct EightPlay : EightLevels, ::testing::WithParamInterface<PlayCase> {};

TEST_P(EightPlay, StartsAnOpenLevelOnly) {
    const PlayCase& c = GetParam();
    openPicker();
    if (c.lockedKey) setLocked(c.level, true);
    // A value that no case plays, so it shows whether Play wrote the current level.
    game::GameManager::Instance().i_CurrentLevel = 6;  // whatever was played last
    frame();
    step(2.0f);
    // The picker opens on 1, so level 3 takes two Nexts and level 8 seven.
    for (int p = 2; p <= c.level; ++p) next();
    const int before = scene();
    tap("EightLevels/Play");
    if (c.lockedKey) {
        // Twice the time an open level needs to load, so a wrongly started load would have changed
        // the scene by now.
        step(0.2f);
        EXPECT_EQ(scene(), before);
        EXPECT_TRUE(shown("Play"));
        EXPECT_FALSE(active("EightLevels/Loading"));
        EXPECT_EQ(game::GameManager::Instance().i_CurrentLevel, 6);
        return;
    }
    EXPECT_EQ(game::GameManager::Instance().i_CurrentLevel, c.level);
    EXPECT_TRUE(active("EightLevels/Loading"));
    // The buttons go in the same call as the tap, before any load, so a second press cannot land.
    for (const char* b : {"Play", "Menu", "Next", "Back"}) EXPECT_FALSE(shown(b)) << b;
    step(0.1f);
    EXPECT_EQ(scene(), 2);
}

INSTANTIATE_TEST_SUITE_P(Levels, EightPlay,
                         ::testing::Values(PlayCase{"openThree", 3, false}, PlayCase{"lockedThree", 3, true},
                                           PlayCase{"openEight", 8, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EightLevels, TheSceneEventsShowTheButtons) {
    openPicker();
    frame();
    step(2.0f);
    // Hidden by hand, as Next is visible at level 1 anyway and finalss() could not be seen to show
    // it.
    obj("EightLevels/Next")->setActive(false);
    picker->finalss();
    EXPECT_TRUE(shown("Next"));
    EXPECT_TRUE(shown("Play"));
    // finalsss() goes by the current level in GameManager, not by the picker's: the picker stands
    // on 1, yet 8 hides Next and 4 shows it.
    game::GameManager::Instance().i_CurrentLevel = 8;
    picker->finalsss();
    EXPECT_FALSE(shown("Next"));
    EXPECT_TRUE(shown("Back"));
    game::GameManager::Instance().i_CurrentLevel = 4;
    picker->finalsss();
    EXPECT_TRUE(shown("Next"));
}

TEST_F(EightLevels, MenuButtonLoadsTheMainMenu) {
    openPicker();
    frame();
    // Tapped after a single frame, so Menu does not wait for the opening bounce to end.
    tap("EightLevels/Menu");
    frame();
    EXPECT_EQ(scene(), 0);
}

}  // namespace
}  // namespace picker_test
