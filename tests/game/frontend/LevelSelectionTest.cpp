/*
 * Drives the level picker in a small scene and checks the state it leaves: which page opens, which
 * level buttons are locked, what a pick or a press of Next or Back changes, how the unlock
 * animation runs and how Play starts the gameplay scene. The tests share the Selection fixture.
 * What the picker should read as it opens is set between build() and startPicker(), and timed work
 * is then moved on with step(). Most behaviour is laid out in tables whose rows pair a starting
 * state with the expected one; both navigation tables run through runNav.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

#include "SelectionFixture.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Prefs.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/services/ads/AdService.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/sprites/SpriteButton.h"
#include "game/effects/ScaleBtnEffect.h"
#include "game/frontend/FrontendHelpers.h"
#include "game/frontend/MobAdsNetwork.h"
#include "game/state/BoolPrefs.h"

namespace frontend_test {
namespace {

using LevelSelection = Selection;

// Name of a level's button object in the scene, Level5 for 5.
std::string levelName(int n) { return "Level" + std::to_string(n); }

struct StartPage {
    int level;
    bool pageTwo;
};
// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in the namespace of
// its type. Without it a failing row would be printed as raw bytes. The other PrintTo functions
// below are there for the same reason.
void PrintTo(const StartPage& c, std::ostream* os) { *os << "level " << c.level; }
struct StartsOnPage : Selection, ::testing::WithParamInterface<StartPage> {};

TEST_P(StartsOnPage, ByTheCurrentLevel) {
    const StartPage& c = GetParam();
    build();
    // Both the level and the paused listener are in place before startPicker(): the first decides
    // the page, the second has to be lifted again by the start.
    gm().i_CurrentLevel = c.level;
    w->service<eng::Audio>().setListenerPaused(true);  // as the level-complete dialog leaves it
    frame();
    startPicker();
    step(0.25f);
    EXPECT_EQ(ls->i, c.pageTwo ? 2 : 1);
    // A page in view rests at x 0.5, a page out of view at -10. Next is offered on page one and
    // Back on page two.
    EXPECT_FLOAT_EQ(xOf(obj("Page1")), c.pageTwo ? -10.0f : 0.5f);
    EXPECT_FLOAT_EQ(xOf(obj("Page2")), c.pageTwo ? 0.5f : -10.0f);
    EXPECT_EQ(active("Next"), !c.pageTwo);
    EXPECT_EQ(active("Back"), c.pageTwo);
    EXPECT_FALSE(active("Loading"));
    EXPECT_FALSE(w->service<eng::Audio>().listenerPaused());
    EXPECT_TRUE(logged(std::to_string(c.level)));
}

// Levels 6 and 7 stand on either side of the border between the pages. 25 has no button among the
// twelve and still lands on page two.
INSTANTIATE_TEST_SUITE_P(Levels, StartsOnPage,
                         ::testing::Values(StartPage{1, false}, StartPage{6, false}, StartPage{7, true},
                                           StartPage{12, true}, StartPage{25, true}));

struct LockState {
    const char* name;
    // False leaves the store without lock keys, and a missing key reads as open.
    bool seeded;
    std::set<int> opened;    // levels written open after the seeding
    std::set<int> expected;  // the levels 2 to 12 whose buttons open
};
void PrintTo(const LockState& c, std::ostream* os) { *os << c.name; }
struct OpensLevels : Selection, ::testing::WithParamInterface<LockState> {};

TEST_P(OpensLevels, WhoseLockKeyDoesNotHoldOne) {
    const LockState& c = GetParam();
    build();
    // The order matters: the seeding locks levels 2 to 12, so the opened ones are written after
    // it, and all of it comes before startPicker(), which sets the buttons from the keys.
    if (c.seeded) seedLocks();
    for (int n : c.opened) game::BoolPrefs::SetBool(prefs(), game::levelLockKey(n), false);
    if (c.opened.count(5)) prefs().setInt(game::levelLockKey(5), 2);  // any value but 1 reads open
    frame();
    startPicker();
    EXPECT_TRUE(buttonOn(obj(levelName(1)))) << "the scene's own state";
    for (int n = 2; n <= 12; ++n) {
        const bool open = c.expected.count(n) > 0;
        EXPECT_EQ(buttonOn(obj(levelName(n))), open) << n;
        EXPECT_EQ(active("Lock" + std::to_string(n)), !open) << n;
    }
    // The "ok" line goes with level 2: the row "won" opens 3, 5 and 12 and must not log it.
    EXPECT_EQ(logged("ok"), c.expected.count(2) > 0);
}

// The names returned by the lambda become part of the test names, so GoogleTest needs them unique
// and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Stores, OpensLevels,
    ::testing::Values(LockState{"unseeded", false, {}, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
                      LockState{"seeded", true, {}, {}},
                      LockState{"won", true, {3, 5, 12}, {3, 5, 12}},
                      LockState{"second", true, {2}, {2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelSelection, SelectShowsPlayAndThePreviewOfALevelButton) {
    build();
    frame();
    startPicker();
    ls->select(5);
    EXPECT_EQ(ls->levelselect, 5);
    EXPECT_TRUE(active("Play"));
    for (int n = 1; n <= 12; ++n) EXPECT_EQ(active("Preview" + std::to_string(n)), n == 5) << n;

    // 13 is no button of its own: it only becomes the level to start.
    obj("Play")->setActive(false);
    // Play has just been switched off, so finding it on below shows that this call turns it on,
    // while the preview of the earlier pick stays.
    ls->select(13);
    frame();
    EXPECT_EQ(ls->levelselect, 13);
    EXPECT_TRUE(active("Play"));
    EXPECT_TRUE(active("Preview5"));
    // Unlike 14 to 16, a pick of 13 enlarges no group.
    for (int n = 13; n <= 16; ++n) EXPECT_FLOAT_EQ(scaleOf(obj("Group" + std::to_string(n))), 1.0f) << n;
}

struct GroupPick {
    int pNum;
    // Zero-based, so one less than the number picked: select(14) enlarges entry 13.
    int highlighted;  // the entry of `levels` that stands out
};
void PrintTo(const GroupPick& c, std::ostream* os) { *os << "select(" << c.pNum << ")"; }
struct HighlightsTheGroup : Selection, ::testing::WithParamInterface<GroupPick> {};

TEST_P(HighlightsTheGroup, ForFourteenToSixteen) {
    const GroupPick& c = GetParam();
    build();
    frame();
    startPicker();
    ls->select(16);  // a highlight left by an earlier pick is taken back
    ls->select(c.pNum);
    frame();
    EXPECT_EQ(ls->levelselect, c.pNum);
    // Entries 12 to 15 belong to the numbers 13 to 16. In the row {14, 13} entry 13 reads 1.05,
    // and entry 15, enlarged by select(16), has to be back at 1.
    for (int entry = 12; entry <= 15; ++entry)
        EXPECT_FLOAT_EQ(scaleOf(ls->levels.at(entry)), entry == c.highlighted ? 1.05f : 1.0f) << entry;
    EXPECT_FALSE(active("Preview1"));
}

INSTANTIATE_TEST_SUITE_P(Picks, HighlightsTheGroup,
                         ::testing::Values(GroupPick{14, 13}, GroupPick{15, 14}, GroupPick{16, 15}));

// One press of Next or Back on the card navigation. All level buttons stand on
// before it; `off` and `on` name the entries it switches (-1: none).
struct NavCase {
    const char* name;
    // Written into the picker before the press. i and level are independent, so a row may set them
    // apart, as card12Open does with 5 and 12.
    int i, level, environment;
    int locked;  // a level whose key holds 1 (0: none)
    bool playBefore;
    int iAfter, levelAfter, selectAfter;  // kSame: unchanged
    int off, on;
    bool playAfter;
};
// Written to levelselect before the press. No row expects a press to produce 99, so finding it
// afterwards means the pick was left alone.
constexpr int kSame = 99;
void PrintTo(const NavCase& c, std::ostream* os) { *os << c.name; }

// Takes the handler as a pointer to member so that next1 and back1 share one body. The state is
// forced after startPicker() and the 0.25 s step, because the start chooses i and places the pages
// itself and would overwrite values set earlier.
void runNav(Selection& s, const NavCase& c, void (game::levelselection::*press)()) {
    s.build();
    s.frame();
    s.startPicker();
    s.step(0.25f);
    if (c.locked) game::BoolPrefs::SetBool(s.prefs(), game::levelLockKey(c.locked), true);
    // With all 16 entries on, one found off afterwards was switched off by the press.
    for (int k = 0; k < 16; ++k) s.ls->levels.at(k)->setActive(true);
    s.gm().environment = c.environment;
    s.ls->i = c.i;
    s.ls->level = c.level;
    s.ls->levelselect = kSame;
    s.obj("Play")->setActive(c.playBefore);
    (s.ls->*press)();
    EXPECT_EQ(s.ls->i, c.iAfter);
    EXPECT_EQ(s.ls->level, c.levelAfter);
    EXPECT_EQ(s.ls->levelselect, c.selectAfter);
    // When off is -1 no k matches it, so all 16 entries have to stay on.
    for (int k = 0; k < 16; ++k) EXPECT_EQ(s.ls->levels.at(k)->activeSelf(), k != c.off) << "entry " << k;
    if (c.on >= 0) {
        EXPECT_TRUE(s.ls->levels.at(c.on)->activeSelf());
    }
    EXPECT_EQ(s.active("Play"), c.playAfter);
    // Card steps never turn pages.
    EXPECT_FLOAT_EQ(s.xOf(s.obj("Page1")), 0.5f);
}

struct NextPress : Selection, ::testing::WithParamInterface<NavCase> {};
TEST_P(NextPress, FollowsItsRow) { runNav(*this, GetParam(), &game::levelselection::next1); }

// In from4Locked, i and level go from 4 to 5, entry 3 (level 4) goes off, entry 4 (level 5) is on,
// and Play goes off because the key of level 5 holds 1. From 7, i returns to 0 while level becomes
// 8. From 8 on levelselect is no longer written. From 8 and 9 Play also keeps its state, even with
// level 9 locked, whereas from 10 and 11 a locked target switches it off.
INSTANTIATE_TEST_SUITE_P(
    Rows, NextPress,
    ::testing::Values(
        NavCase{"from0", 0, 5, 1, 0, false, 1, 1, 1, -1, -1, false},
        NavCase{"from2", 2, 2, 1, 0, false, 3, 3, 3, 1, 2, true},
        NavCase{"from4Locked", 4, 4, 1, 5, true, 5, 5, 5, 3, 4, false},
        NavCase{"from6", 6, 6, 1, 0, false, 7, 7, 7, 5, 6, true},
        NavCase{"from7GoesTo0", 7, 7, 1, 8, true, 0, 8, 8, 6, 7, false},
        NavCase{"from7Open", 7, 7, 1, 0, false, 0, 8, 8, 6, 7, true},
        NavCase{"from8KeepsPlayOff", 8, 8, 1, 0, false, 9, 9, kSame, 7, 8, false},
        NavCase{"from8KeepsPlayOn", 8, 8, 1, 9, true, 9, 9, kSame, 7, 8, true},
        NavCase{"from9OpenKeeps", 9, 9, 1, 0, false, 10, 10, kSame, 8, 9, false},
        NavCase{"from10Locked", 10, 10, 1, 11, true, 11, 11, kSame, 9, 10, false},
        NavCase{"from11Open", 11, 11, 1, 0, true, 0, 12, kSame, 10, 11, true},
        NavCase{"from11Locked", 11, 11, 1, 12, true, 0, 12, kSame, 10, 11, false},
        NavCase{"from12Nothing", 12, 4, 1, 0, true, 12, 4, kSame, -1, -1, true},
        NavCase{"negativeNothing", -3, 4, 1, 0, false, -3, 4, kSame, -1, -1, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct BackPress : Selection, ::testing::WithParamInterface<NavCase> {};
TEST_P(BackPress, RunsItsChecksThenItsRow) { runNav(*this, GetParam(), &game::levelselection::back1); }

// Some rows depend on level as well as i. In card12Open, i is 5 but level is 12, so the press goes
// to 11 and stops there: neither the step from 5 to 4 nor the one from 11 to 10 follows. With i at
// 13 or 14 only level is brought into line, even when it was 12. In environment 2 the step from 6
// still moves the numbers to 5 but touches neither the buttons nor Play.
INSTANTIATE_TEST_SUITE_P(
    Rows, BackPress,
    ::testing::Values(
        NavCase{"i13SetsLevel", 13, 5, 1, 0, false, 13, 13, kSame, -1, -1, false},
        NavCase{"i14BeforeCard12", 14, 12, 1, 0, false, 14, 14, kSame, -1, -1, false},
        NavCase{"card12Open", 5, 12, 1, 0, false, 11, 11, kSame, 11, 10, true},
        NavCase{"card12LockedKeepsPlay", 5, 12, 1, 11, false, 11, 11, kSame, 11, 10, false},
        NavCase{"from3", 3, 3, 1, 0, false, 2, 2, 2, 2, 1, true},
        NavCase{"from5Locked", 5, 5, 1, 4, true, 4, 4, 4, 4, 3, false},
        NavCase{"from7", 7, 7, 1, 0, false, 6, 6, 6, 6, 5, true},
        NavCase{"from6Environment1", 6, 6, 1, 0, false, 5, 5, 5, 5, 4, true},
        NavCase{"from6Environment2", 6, 6, 2, 0, false, 5, 5, 5, -1, -1, false},
        NavCase{"from10", 10, 10, 1, 0, true, 9, 9, kSame, 9, 8, true},
        NavCase{"from11Open", 11, 11, 1, 0, false, 10, 10, kSame, 10, 9, true},
        NavCase{"from11LockedKeeps", 11, 11, 1, 10, false, 10, 10, kSame, 10, 9, false},
        NavCase{"from8Nothing", 8, 8, 1, 0, true, 8, 8, kSame, -1, -1, true},
        NavCase{"from9Nothing", 9, 9, 1, 0, false, 9, 9, kSame, -1, -1, false},
        NavCase{"from0Nothing", 0, 0, 1, 0, false, 0, 0, kSame, -1, -1, false},
        NavCase{"from1Nothing", 1, 1, 1, 0, false, 1, 1, kSame, -1, -1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelSelection, NextAndBackTurnThePages) {
    build();
    frame();
    startPicker();
    // The start left i at 1, and from there next1 turns the page instead of stepping a card. back1
    // does the reverse from 2. The 0.25 s steps let both pages reach their places.
    ls->next1();
    step(0.25f);
    EXPECT_EQ(ls->i, 2);
    EXPECT_TRUE(logged("1"));
    EXPECT_FLOAT_EQ(xOf(obj("Page1")), -10.0f);
    EXPECT_FLOAT_EQ(xOf(obj("Page2")), 0.5f);
    EXPECT_FALSE(active("Next"));
    EXPECT_TRUE(active("Back"));

    ls->back1();
    step(0.25f);
    EXPECT_EQ(ls->i, 1);
    EXPECT_TRUE(logged("00"));
    EXPECT_FLOAT_EQ(xOf(obj("Page1")), 0.5f);
    EXPECT_FLOAT_EQ(xOf(obj("Page2")), -10.0f);
    EXPECT_TRUE(active("Next"));
    EXPECT_FALSE(active("Back"));
}

// The leaving page is out after 0.1 s while the coming one is still on its way.
TEST_F(LevelSelection, PagesMoveAtTheirOwnPace) {
    build();
    frame();
    startPicker();
    ls->next1();
    step(0.125f);
    EXPECT_FLOAT_EQ(xOf(obj("Page1")), -10.0f);
    EXPECT_GT(xOf(obj("Page2")), -10.0f);
    EXPECT_LT(xOf(obj("Page2")), 0.5f);
}

struct GlowCase {
    int count;
    // Indexes into Glow, both ends included. Level 2 has 0 to 4 and level 3 has 5 to 8: even
    // levels take five frames, odd ones four.
    int first, last;  // the frames the animation runs through
};
void PrintTo(const GlowCase& c, std::ostream* os) { *os << "count " << c.count; }
struct UnlockAnimation : Selection, ::testing::WithParamInterface<GlowCase> {};

TEST_P(UnlockAnimation, RunsTheLevelsFramesThenOpensItsButton) {
    const GlowCase& c = GetParam();
    build();
    seedLocks();
    frame();
    startPicker();
    ls->count = c.count;
    ls->levelselect = 4;
    // Frame 0 is already on in the scene, but the first frame of the other levels has to be
    // switched on here for the loop to see it go off.
    ls->Glow.at(c.first)->setActive(true);
    ls->glow();
    const int frames = c.last - c.first + 1;
    // Every half second one frame further; the last one stays. Looked at
    // between the steps, a quarter of a second after each.
    step(0.25f);
    // For level 2 the looks fall at 0.25, 0.75, 1.25 and 1.75 s and find frames 1, 2, 3 and 4. The
    // last step of the loop leaves the clock at 2.25 s.
    for (int f = 1; f < frames; ++f) {
        for (int g = c.first; g <= c.last; ++g) EXPECT_EQ(ls->Glow.at(g)->activeSelf(), g == c.first + f) << f << " " << g;
        step(0.5f);
    }
    // The bursts begin with level 2, so level 2 uses entry 0 and level 10 entry 8. The other eight
    // have to stay still.
    eng::GameObject* burst = ls->part.at(c.count - 2);
    EXPECT_TRUE(burst->getComponent<eng::ParticleSystem>()->isPlaying());
    EXPECT_TRUE(burst->getComponent<eng::AudioSource>()->isPlaying());
    for (int k = 0; k < 9; ++k) {
        if (k == c.count - 2) continue;
        EXPECT_FALSE(ls->part.at(k)->getComponent<eng::ParticleSystem>()->isPlaying()) << k;
    }

    eng::GameObject* button = ls->levels.at(c.count - 1);
    EXPECT_FALSE(buttonOn(button));
    // For level 2 the last frame came at about 1.5 s, so the button is due at about 3.5 s: still
    // off at 3.25 s, on at 3.75 s.
    step(1.0f);
    EXPECT_FALSE(buttonOn(button)) << "the button opens 2 s after the last frame";
    step(0.5f);
    EXPECT_TRUE(buttonOn(button));
    EXPECT_TRUE(button->getComponent<game::ScaleBtnEffect>()->enabled());
    EXPECT_FALSE(active("Lock" + std::to_string(c.count)));
    // The lock of another level has to remain. Level 2 cannot serve as its own counterexample, so
    // that row looks at 3.
    EXPECT_TRUE(active("Lock" + std::to_string(c.count == 2 ? 3 : 2)));
    EXPECT_EQ(ls->i, c.count);
    EXPECT_EQ(ls->level, c.count);
    // The pick made before the animation survives, although i and level move to the unlocked
    // level.
    EXPECT_EQ(ls->levelselect, 4);
    EXPECT_TRUE(ls->Glow.at(c.last)->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Levels, UnlockAnimation,
                         ::testing::Values(GlowCase{2, 0, 4}, GlowCase{3, 5, 8}, GlowCase{4, 9, 13},
                                           GlowCase{5, 14, 17}, GlowCase{6, 18, 22}, GlowCase{7, 23, 26},
                                           GlowCase{8, 27, 31}, GlowCase{9, 32, 35}, GlowCase{10, 36, 40}));

TEST_F(LevelSelection, UnlockAnimationOutsideTwoToTenDoesNothing) {
    build();
    seedLocks();
    frame();
    startPicker();
    // Just below the range, just above it, and zero. The later steps are called directly too, as
    // glow() might never reach them. 3 s is longer than the 2 s wait before a button opens, so a
    // delayed opening would show.
    for (int count : {1, 11, 0}) {
        ls->count = count;
        ls->glow();
        ls->glow1();
        ls->glow2();
        ls->glow3();
        ls->en();
        step(3.0f);
        EXPECT_TRUE(ls->Glow.at(0)->activeSelf()) << count;
        for (int g = 1; g < 41; ++g) EXPECT_FALSE(ls->Glow.at(g)->activeSelf()) << count << " " << g;
        EXPECT_EQ(ls->i, 1) << count;
    }
    for (int n = 2; n <= 12; ++n) EXPECT_FALSE(buttonOn(obj(levelName(n)))) << n;
}

// An odd level's animation ends at its fourth frame: glow3 then has nothing to do.
TEST_F(LevelSelection, FifthFrameStepBelongsToEvenLevelsOnly) {
    build();
    frame();
    startPicker();
    ls->count = 7;
    // 26 is the last frame of level 7 and 27 the first of level 8, so one step too many would
    // light another level's frame.
    ls->Glow.at(26)->setActive(true);
    ls->glow3();
    step(2.5f);
    EXPECT_TRUE(ls->Glow.at(26)->activeSelf());
    EXPECT_FALSE(ls->Glow.at(27)->activeSelf());
    EXPECT_EQ(ls->i, 1);
}

struct PlayCase {
    const char* name;
    bool glue;
};
void PrintTo(const PlayCase& c, std::ostream* os) { *os << c.name; }
struct PlayButton : Selection, ::testing::WithParamInterface<PlayCase> {};

// Play goes dead at once and loads scene 2 a tenth of a second later; the
// interstitial shows only when the glue lives, and never holds the load up.
TEST_P(PlayButton, LoadsTheGameplaySceneOnceAfterATenth) {
    const PlayCase& c = GetParam();
    makeWorld(c.glue);
    if (c.glue) w->createObject("Ads")->addComponent<game::MobAdsNetwork>();
    build();
    step(0.3f);  // the glue has initialised and its interstitial has loaded
    startPicker();
    // With this pick the level to play is 3; without one it is 1.
    if (c.glue) ls->select(3);
    eng::GameObject* play = obj("Play");
    auto* press = play->getComponent<eng::SpriteButton>();
    // Wires the button so that a click sends "Play" to the panel. The test then covers the path
    // from the pointer to the handler rather than calling Play() itself.
    press->targetObject = levelPanel;
    press->clickMessage = "Play";
    play->setActive(true);

    eng::Pointers& pointers = w->service<eng::Pointers>();
    pointers.click(play);
    frame();
    const int expected = c.glue ? 3 : 1;
    EXPECT_EQ(gm().i_CurrentLevel, expected);
    EXPECT_FLOAT_EQ(scaleOf(play), 1.1f);
    EXPECT_FALSE(play->getComponent<eng::MeshRenderer>()->enabled());
    EXPECT_FALSE(buttonOn(play));
    for (const char* hidden : {"Page1", "Page2", "Frame", "Next", "Back", "Backdrop"}) EXPECT_FALSE(active(hidden)) << hidden;
    EXPECT_TRUE(active("Loading"));
    if (c.glue) {
        auto& shown = w->service<eng::AdService>().network().shown();
        // Comparing the whole list also rules out a second ad.
        EXPECT_EQ(shown, std::vector<std::string>{"interstitial int-0"});
    }

    pointers.click(play);  // ignored: the button is off
    // Overwritten so that the later check can tell a second write at the start of the load from
    // the one made by the click.
    gm().i_CurrentLevel = 20;
    step(0.05f);
    // bar gets its value when the load begins. After 0.05 s it is still empty; another 0.06 s
    // passes the tenth of a second.
    EXPECT_FALSE(ls->bar.has_value());
    step(0.06f);
    ASSERT_TRUE(ls->bar.has_value());
    EXPECT_EQ(gm().i_CurrentLevel, expected) << "written again as the load starts";
    frame();
    frame();
    EXPECT_EQ(w->activeSceneIndex(), 2);
}

INSTANTIATE_TEST_SUITE_P(Ads, PlayButton, ::testing::Values(PlayCase{"withoutGlue", false}, PlayCase{"withGlue", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelSelection, LoadingBarFollowsTheLoad) {
    build();
    frame();
    startPicker();
    ls->Play();
    // Just past the tenth of a second Play waits. The load has begun and the bar is still empty;
    // one frame later it stands at half.
    step(0.11f);
    ASSERT_TRUE(ls->isok);
    EXPECT_FLOAT_EQ(clipWidth("LoadBar"), 0.0f);
    frame();
    EXPECT_FLOAT_EQ(clipWidth("LoadBar"), 0.5f);
}

TEST_F(LevelSelection, BackToTheMenuMarksTheReturn) {
    build();
    frame();
    startPicker();
    // Set beforehand so that its clearing can be seen. Both flags are read before the frame that
    // switches to scene 0.
    gm().nextlevel = true;
    ls->backlevl();
    EXPECT_FALSE(gm().nextlevel);
    EXPECT_TRUE(gm().backlevel);
    frame();
    EXPECT_EQ(w->activeSceneIndex(), 0);
}

TEST_F(LevelSelection, PageButtonsSwitches) {
    build();
    frame();
    startPicker();
    // nextfalse and nexttrue switch both page buttons, and backfalse reaches Next too, whatever
    // its name suggests. Further down, stop2 shows Back and leaves Next hidden, while stop shows
    // Next.
    ls->nextfalse();
    EXPECT_FALSE(buttonOn(obj("Next")));
    EXPECT_FALSE(buttonOn(obj("Back")));
    ls->nexttrue();
    EXPECT_TRUE(buttonOn(obj("Next")));
    EXPECT_TRUE(buttonOn(obj("Back")));
    ls->backfalse();
    EXPECT_FALSE(buttonOn(obj("Next")));
    obj("Next")->setActive(false);
    ls->stop2();
    EXPECT_TRUE(active("Back"));
    EXPECT_FALSE(active("Next"));
    ls->stop();
    EXPECT_TRUE(active("Next"));
}

}  // namespace
}  // namespace frontend_test
