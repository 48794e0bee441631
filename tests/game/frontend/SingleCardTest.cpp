/*
 * Drives the picker that shows one card at a time, loaded from its fixture through PickerScreen.
 * Tests step with the arrow buttons or call handlers directly, then compare two separate pieces of
 * state: i and level, moved by the arrows, and levelselect, set by select. Locks must be stored
 * after the picker is opened and before the first frame, because the prefs belong to the world and
 * the screen reads them when it starts. The load tests leave the gameplay scene out when the
 * screen has to stay visible.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "PickerScreen.h"
#include "engine/ui/sprites/Sprite.h"
#include "engine/ui/sprites/SpriteButton.h"
#include "game/frontend/FrontendHelpers.h"
#include "game/frontend/levelselection2.h"
#include "game/state/GameManager.h"

namespace picker_test {
namespace {

using game::levelselection2;

struct SingleCard : PickerScreen {
    levelselection2* picker = nullptr;

    void openPicker(bool withGameplay = true) {
        open("singlecard.json", withGameplay);
        // The component exists once the fixture is loaded, but it has not started; each test runs
        // the first frame itself.
        picker = &screen<levelselection2>("CardPicker");
    }
    // Entries count from 0 and object names from 1, so entry 4 is "Card5".
    static std::string card(int entry) { return "CardPicker/Cards/Card" + std::to_string(entry + 1); }
    // Only this entry of the thirteen cards stands on.
    void expectOnlyCard(int entry) const {
        for (int k = 0; k < 13; ++k) EXPECT_EQ(active(card(k)), k == entry) << "card entry " << k;
    }
    float scaleOf(const std::string& path) const { return obj(path)->transform().localScale().x; }
    bool playShown() const { return active("CardPicker/Play"); }
    eng::ClipRect clip() const { return obj("CardPicker/Loading/Bar")->getComponent<eng::ClippedSprite>()->clipRect; }
    eng::Vec3 marker() const { return obj("CardPicker/Loading/Marker")->transform().position(); }
};

TEST_F(SingleCard, NextRunsThroughTwelveCardsAndWraps) {
    openPicker();
    frame();
    for (int step = 1; step <= 12; ++step) {
        tap("CardPicker/Next");
        // Press 1 reaches level 2 and press 11 reaches level 12, where i becomes 0. Press 12 wraps
        // to level 1 with i back at 1.
        const int level = step == 12 ? 1 : step + 1;
        EXPECT_EQ(picker->level, level) << "press " << step;
        EXPECT_EQ(picker->i, level == 12 ? 0 : level) << "press " << step;
        expectOnlyCard(level - 1);
    }
    // The arrow pressed last stays enlarged while the other is at normal size; the Back test
    // expects the mirror image.
    EXPECT_FLOAT_EQ(scaleOf("CardPicker/Next"), 1.05f);
    EXPECT_FLOAT_EQ(scaleOf("CardPicker/Back"), 1.0f);
}

TEST_F(SingleCard, BackRunsDownFromTwelveAndLeavesFromLevelOne) {
    openPicker();
    frame();
    for (int k = 0; k < 11; ++k) picker->next1();  // to (0, 12)
    ASSERT_EQ(picker->level, 12);
    for (int level = 11; level >= 1; --level) {
        tap("CardPicker/Back");
        EXPECT_EQ(picker->i, level);
        EXPECT_EQ(picker->level, level);
        expectOnlyCard(level - 1);
    }
    EXPECT_FLOAT_EQ(scaleOf("CardPicker/Next"), 1.0f);
    EXPECT_FLOAT_EQ(scaleOf("CardPicker/Back"), 1.05f);
    // At level 1 there is no lower card, so Back loads the main menu instead. The further frame
    // lets that load happen.
    tap("CardPicker/Back");
    frame();
    EXPECT_EQ(scene(), 0);
}

// Next only ever hides Play and Back only ever shows it, each by the lock of the level reached.
TEST_F(SingleCard, PlayFollowsTheLocksOnAFreshRun) {
    openPicker();
    seedLocks();
    frame();
    ASSERT_TRUE(playShown());
    struct Press {
        const char* arrow;
        int level;
        bool play;
    };
    // Returning to level 2 keeps Play hidden because that level is locked, and level 1 brings it
    // back because it is open.
    const std::vector<Press> presses = {
        {"CardPicker/Next", 2, false}, {"CardPicker/Next", 3, false},
        {"CardPicker/Back", 2, false}, {"CardPicker/Back", 1, true}};
    for (const Press& p : presses) {
        tap(p.arrow);
        EXPECT_EQ(picker->level, p.level);
        EXPECT_EQ(playShown(), p.play) << p.arrow << " to " << p.level;
    }
}

TEST_F(SingleCard, NextFromTwelveToOneLeavesPlayAsItWas) {
    openPicker();
    seedLocks();
    frame();
    // Eleven steps from level 1 end at level 12, with Play hidden by the locked levels on the way.
    for (int k = 0; k < 11; ++k) picker->next1();
    ASSERT_EQ(picker->level, 12);
    ASSERT_FALSE(playShown());
    picker->next1();
    EXPECT_EQ(picker->level, 1);
    EXPECT_FALSE(playShown()) << "Next never shows Play";
}

// One row for select: the stored lock and previous choice, the card passed in, and what must be on
// screen afterwards.
struct Pick {
    const char* name;
    int locked;       // a level stored as locked (0: none)
    int selectBefore;
    int pNum;
    int selectAfter;
    int cardOff, cardOn;  // entries of `levels`
    bool nextShown;
    float nextScale;
};
// Lets the test framework print the row's name instead of its raw bytes.
void PrintTo(const Pick& c, std::ostream* os) { *os << c.name; }
struct SelectCard : SingleCard, ::testing::WithParamInterface<Pick> {};

TEST_P(SelectCard, ShowsTheCardAfterTheChosenOne) {
    const Pick& c = GetParam();
    openPicker();
    if (c.locked) setLocked(c.locked, true);
    frame();
    // Play is hidden and all cards are turned on by hand, so what select itself switches on or off
    // can be seen.
    obj("CardPicker/Play")->setActive(false);
    for (int k = 0; k < 13; ++k) obj(card(k))->setActive(true);
    picker->levelselect = c.selectBefore;
    picker->select(c.pNum);
    frame();
    EXPECT_EQ(picker->levelselect, c.selectAfter);
    EXPECT_TRUE(playShown());
    // Exactly one card may go off. Choosing 5 hides entry 4, which is Card5, and entry 5, which is
    // Card6, must be on.
    for (int k = 0; k < 13; ++k) EXPECT_EQ(active(card(k)), k != c.cardOff) << "card entry " << k;
    EXPECT_TRUE(active(card(c.cardOn)));
    EXPECT_EQ(active("CardPicker/Next"), c.nextShown);
    EXPECT_FLOAT_EQ(scaleOf("CardPicker/Next"), c.nextScale);
    EXPECT_EQ(picker->i, 1) << "the arrows' state stays";
    EXPECT_EQ(picker->level, 1);
}

// In the second row level 7 is locked, so the earlier choice of 2 stays and entry 1 goes off. In
// the third, 12 uses the last entry, 12, and there is nothing further for Next to show.
INSTANTIATE_TEST_SUITE_P(
    Picks, SelectCard,
    ::testing::Values(Pick{"open", 0, 1, 5, 5, 4, 5, true, 1.15f},
                      Pick{"lockedKeepsTheLastPick", 7, 2, 7, 2, 1, 2, true, 1.15f},
                      Pick{"twelveHidesNext", 0, 1, 12, 12, 11, 12, false, 1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SingleCard, PlayStartsTheLevelSteppedToNotTheOneSelected) {
    openPicker();
    frame();
    picker->next1();
    picker->next1();  // level 3
    // This changes levelselect to 5 but leaves level at 3, and Play must pass on the 3.
    picker->select(5);
    tap("CardPicker/Play");
    EXPECT_FLOAT_EQ(scaleOf("CardPicker/Play"), 1.15f);
    EXPECT_TRUE(active("CardPicker/Loading"));
    for (const char* b : {"CardPicker/Play", "CardPicker/Next", "CardPicker/Back"}) EXPECT_FALSE(active(b)) << b;
    EXPECT_TRUE(logged("1"));
    // Long enough for the delayed load to begin and the scene to change.
    step(0.2f);
    EXPECT_EQ(game::GameManager::Instance().i_CurrentLevel, 3);
    EXPECT_EQ(scene(), 2);
}

TEST_F(SingleCard, BarAndMarkerFollowTheLoadUntilItIsDone) {
    openPicker(/*withGameplay=*/false);  // the load fails, so the screen stays to be watched
    frame();
    const eng::Vec3 start = marker();
    EXPECT_FALSE(active("CardPicker/Loading"));
    picker->Play();
    // Waits at most 20 frames, about 0.31 s, for the load to begin.
    for (int k = 0; k < 20 && !picker->isok; ++k) frame();
    ASSERT_TRUE(picker->isok);
    frame();  // the load has read its scene: half done
    ASSERT_FLOAT_EQ(picker->bar->progress(), 0.5f);
    EXPECT_EQ(clip(), (eng::ClipRect{0, 0, 0.5f, 1}));
    // The marker moves 6 units times the progress, so half done puts it 3 units to the right of
    // its start.
    EXPECT_EQ(marker(), (eng::Vec3{start.x + 6.0f * 0.5f, start.y, start.z}));
    frame();  // done
    ASSERT_TRUE(picker->bar->isDone());
    EXPECT_EQ(clip(), (eng::ClipRect{0, 0, 1, 1}));
    // The bar is full, yet the marker stays at 3 units rather than 6: the finished load fills the
    // bar without moving the marker again.
    EXPECT_EQ(marker(), (eng::Vec3{start.x + 3.0f, start.y, start.z})) << "the marker stops at the last progress";
}

// No locks are stored here, so level 2 reads as open. The next test seeds them and expects the
// glow to stay off.
TEST_F(SingleCard, AnOpenSecondLevelLightsTheFirstGlow) {
    openPicker();
    frame();
    EXPECT_TRUE(active("CardPicker/Glow"));
    EXPECT_TRUE(logged("Trying to invoke levelselection2.glow, which does not exist"));
}

TEST_F(SingleCard, ALockedSecondLevelLeavesTheGlowOff) {
    openPicker();
    seedLocks();
    frame();
    EXPECT_FALSE(active("CardPicker/Glow"));
}

TEST_F(SingleCard, ButtonHandlersFollowTheCard) {
    openPicker();
    frame();
    auto usable = [&](const char* b) { return obj(b)->getComponent<eng::SpriteButton>()->enabled(); };
    picker->nextfalse();
    EXPECT_FALSE(usable("CardPicker/Next"));
    EXPECT_FALSE(usable("CardPicker/Back"));
    // Setting i by hand chooses the branch: nexttrue enables both arrows again and, at 3, hides
    // the Next object.
    picker->i = 3;
    picker->nexttrue();
    EXPECT_TRUE(usable("CardPicker/Next"));
    EXPECT_TRUE(usable("CardPicker/Back"));
    EXPECT_FALSE(active("CardPicker/Next"));
    // With i at 0, backtrue hides Back and shows the background; with i at 2 it shows Next again.
    picker->i = 0;
    obj("CardPicker/Background")->setActive(false);
    picker->backtrue();
    EXPECT_FALSE(active("CardPicker/Back"));
    EXPECT_TRUE(active("CardPicker/Background"));
    picker->i = 2;
    picker->backtrue();
    EXPECT_TRUE(active("CardPicker/Next"));
}

TEST_F(SingleCard, MenuButtonLoadsTheMainMenu) {
    openPicker();
    frame();
    picker->backlevl();
    frame();
    EXPECT_EQ(scene(), 0);
}

// A scene with fewer cards and no glow loses only what is missing.
TEST_F(SingleCard, ShortListsAreSkipped) {
    openPicker();
    // The lists are cut before the first frame, so the start code meets the short lists too.
    picker->levels.resize(3);
    picker->Glow.resize(0);
    frame();
    for (int k = 0; k < 11; ++k) picker->next1();
    EXPECT_EQ(picker->level, 12);
    picker->select(12);
    // Three steps down from 12 give 9, all beyond the three cards that remain, so the level must
    // move without a card to show.
    for (int k = 0; k < 3; ++k) picker->back1();
    EXPECT_EQ(picker->level, 9);
}

}  // namespace
}  // namespace picker_test
