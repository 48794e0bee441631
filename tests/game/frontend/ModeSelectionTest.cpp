/*
 * Drives the mode and environment selection screen as its buttons would and checks panels,
 * highlights, purchases and scene loads. The usual path is modes() to choose a mode, sele1() to
 * open that mode's environment panel, environmentselection() to choose or offer an environment,
 * unloc() to buy the offered one, and sele2() to go on. The choices live in the game manager and
 * the purchases in the preferences, where the key environment1 stands for environment 2 and
 * environment2 for environment 3. The fixture's build() sets up the screen, and the first frame()
 * after it starts the screen, so state it should see at the start is set between the two.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "SelectionFixture.h"
#include "engine/core/Prefs.h"
#include "engine/ui/sprites/Sprite.h"
#include "engine/ui/sprites/SpriteButton.h"
#include "engine/ui/sprites/TextMesh.h"

namespace frontend_test {
namespace {

using ModeSelection = Selection;

// Which environment button of the open panel stands highlighted (0 for none).
int highlightedEnvironment(const eng::GameObject* panel) {
    // A highlighted button is scaled above 1. Should several be, the highest number wins, so a
    // result of 0 proves that none of the three is left highlighted.
    int found = 0;
    for (int e = 1; e <= 3; ++e)
        if (panel->childByName("Environment" + std::to_string(e))->transform().localScale().x > 1.0f) found = e;
    return found;
}

TEST_F(ModeSelection, ModeButtonsHighlightTheChoiceAndGoOnOpensItsEnvironmentPanel) {
    build();
    frame();
    ms->modes(3);
    frame();
    EXPECT_EQ(gm().mode, 3);
    EXPECT_TRUE(active("ModeGo"));
    EXPECT_FLOAT_EQ(scaleOf(obj("CarMode")), 1.05f);
    EXPECT_FLOAT_EQ(scaleOf(obj("BikeMode")), 1.0f);
    // Choosing a second mode has to take the highlight off the first, and sele1 below must open
    // the panel of the latest choice, 1 and not 3.
    ms->modes(1);
    frame();
    EXPECT_FLOAT_EQ(scaleOf(obj("CarMode")), 1.0f);
    EXPECT_FLOAT_EQ(scaleOf(obj("BikeMode")), 1.05f);

    ms->sele1();
    frame();
    EXPECT_FLOAT_EQ(scaleOf(obj("BikeMode")), 1.0f);
    EXPECT_FALSE(modePanel->activeSelf());
    EXPECT_TRUE(levelPanel->activeSelf());
    EXPECT_TRUE(active("EnvPanel1"));
    EXPECT_FALSE(active("EnvPanel3"));
}

TEST_F(ModeSelection, ModeOutsideOneToFourChangesNothing) {
    build();
    frame();
    // The values just outside either end of the range 1 to 4, and a negative one.
    for (int bad : {0, 5, -1}) {
        ms->modes(bad);
        frame();
        EXPECT_EQ(gm().mode, 1) << bad;
        EXPECT_FALSE(active("ModeGo")) << bad;
        EXPECT_FLOAT_EQ(scaleOf(obj("BikeMode")), 1.0f) << bad;
    }
    // Written directly, since modes() would refuse it; this reaches the range check in sele1
    // itself.
    gm().mode = 7;
    ms->sele1();
    frame();
    EXPECT_TRUE(modePanel->activeSelf());
    EXPECT_FALSE(levelPanel->activeSelf());
}

TEST_F(ModeSelection, StoredModeKeysOpenTheirButtons) {
    build();
    // With mode2 at 1 the car button opens and its badge Loc1 goes away. With mode3 at 2 the
    // tuk-tuk button stays shut and Loc2 stays, so the value is compared with 1 and not merely
    // tested for being non-zero.
    prefs().setInt("mode2", 1);
    prefs().setInt("mode3", 2);  // only 1 opens
    frame();
    EXPECT_FALSE(buttonOn(obj("CycleMode")));
    EXPECT_TRUE(buttonOn(obj("CarMode")));
    EXPECT_FALSE(buttonOn(obj("TukTukMode")));
    EXPECT_TRUE(active("Loc0"));
    EXPECT_FALSE(active("Loc1"));
    EXPECT_TRUE(active("Loc2"));
}

TEST_F(ModeSelection, BalanceShowsTheStoredDollars) {
    build();
    frame();
    EXPECT_EQ(ms->coin->text, "$0");
    // Changed after the start: the label has to follow the preference from frame to frame, not
    // keep the value read once.
    prefs().setInt("Dollars", 4250);
    frame();
    EXPECT_EQ(ms->coin->text, "$4250");
}

TEST_F(ModeSelection, OpenEnvironmentIsChosenAtOnce) {
    build();
    frame();
    gm().mode = 3;
    ms->sele1();
    eng::GameObject* panel = obj("EnvPanel3");
    // Stored after the panel has opened, so the lock must be read when the button is pressed.
    prefs().setInt("environment1", 1);
    ms->environmentselection(2);
    frame();
    EXPECT_EQ(gm().environment, 2);
    EXPECT_TRUE(active("EnvironmentGo"));
    EXPECT_FALSE(active("BuyPanel"));
    EXPECT_EQ(highlightedEnvironment(panel), 2);
}

// Any number but 1 and 2 stands for environment 3, offered while it is not bought.
TEST_F(ModeSelection, LockedEnvironmentIsOfferedAndHighlighted) {
    build();
    frame();
    gm().mode = 2;
    ms->sele1();
    eng::GameObject* panel = obj("EnvPanel2");
    // Starts from the free environment, which lights the go button, so the first locked choice has
    // to switch it off again.
    ms->environmentselection(1);
    frame();
    ASSERT_TRUE(active("EnvironmentGo"));
    for (int e : {2, 3, 9, 0}) {
        ms->environmentselection(e);
        frame();
        // 3, 9 and 0 all end up as environment 3; only 2 keeps its own number.
        const int expected = e == 2 ? 2 : 3;
        // The offer is held in i, apart from the game manager's environment, which stays at 1
        // until something is bought.
        EXPECT_EQ(ms->i, expected) << e;
        EXPECT_EQ(gm().environment, 1) << e;
        EXPECT_TRUE(active("BuyPanel")) << e;
        EXPECT_FALSE(active("EnvironmentGo")) << e;
        EXPECT_EQ(highlightedEnvironment(panel), expected) << e;
    }
    // Returning to an open environment withdraws the offer and brings the go button back.
    ms->environmentselection(1);
    frame();
    EXPECT_FALSE(active("BuyPanel"));
    EXPECT_TRUE(active("EnvironmentGo"));
    EXPECT_EQ(highlightedEnvironment(panel), 1);
}

// One attempt to buy: what is offered, the money at hand, and the expected outcome and balance.
struct Purchase {
    int offered;
    int dollars;
    bool environment2Owned;
    bool bought;
    int dollarsAfter;
};

// GoogleTest finds this overload through the parameter's type and uses it to describe a failing
// case.
void PrintTo(const Purchase& c, std::ostream* os) {
    *os << "environment " << c.offered << " with $" << c.dollars;
}
struct Buying : Selection, ::testing::WithParamInterface<Purchase> {};

TEST_P(Buying, PaysWhenTheMoneySufficesOtherwiseShowsTheNoticeForASecond) {
    const Purchase& c = GetParam();
    build();
    prefs().setInt("Dollars", c.dollars);
    if (c.environment2Owned) prefs().setInt("environment1", 1);
    frame();
    gm().mode = 3;
    ms->sele1();
    ms->environmentselection(c.offered);
    ms->unloc();
    frame();
    EXPECT_EQ(prefs().getInt("Dollars"), c.dollarsAfter);
    // The stored keys count from the second environment, so environment 2 is environment1 and
    // environment 3 is environment2; the badges Loc0 and Loc1 follow the same order.
    const char* key = c.offered == 2 ? "environment1" : "environment2";
    EXPECT_EQ(prefs().getInt(key), c.bought ? 1 : 0);
    const char* badge = c.offered == 2 ? "Loc0" : "Loc1";
    if (c.bought) {
        EXPECT_EQ(gm().environment, c.offered);
        EXPECT_FALSE(active("BuyPanel"));
        EXPECT_TRUE(active("EnvironmentGo"));
        EXPECT_FALSE(active(badge));
        EXPECT_FALSE(active("NotEnough"));
        return;
    }
    EXPECT_EQ(gm().environment, 1);
    EXPECT_TRUE(active("BuyPanel"));
    EXPECT_FALSE(active("EnvironmentGo"));
    EXPECT_TRUE(active(badge));
    EXPECT_TRUE(active("NotEnough"));
    // 0.95 s and then 0.1 s more place the two checks on either side of the one-second wait.
    step(0.95f);
    EXPECT_TRUE(active("NotEnough"));
    step(0.1f);
    EXPECT_FALSE(active("NotEnough"));
}

// Environment 2 costs 1000 and environment 3 costs 3000. The exact price buys and leaves 0, one
// dollar less buys nothing and leaves the balance alone. In the last row 5000 - 3000 = 2000, and
// environment 3 is sold although environment 2 is not owned.
INSTANTIATE_TEST_SUITE_P(Environments, Buying,
                         ::testing::Values(Purchase{2, 1000, false, true, 0}, Purchase{2, 999, false, false, 999},
                                           Purchase{3, 3000, true, true, 0}, Purchase{3, 2999, true, false, 2999},
                                           Purchase{3, 5000, false, true, 2000}));

// A second press within the second schedules its own hide; the first still hides the notice on time.
TEST_F(ModeSelection, EveryPendingWaitHidesTheNotice) {
    build();
    frame();
    // No dollars are stored, so all three presses fail. They come at 0, 0.5 and 1.05 s and their
    // waits end at 1.0, 1.5 and 2.05 s. The notice is therefore gone at 1.05 s, back after the
    // third press, still there at 1.45 s and hidden at 1.55 s by the second wait.
    ms->environmentselection(2);
    ms->unloc();
    step(0.5f);
    ms->unloc();
    step(0.55f);
    EXPECT_FALSE(active("NotEnough")) << "the first press's wait";
    ms->unloc();
    step(0.4f);
    EXPECT_TRUE(active("NotEnough"));
    step(0.1f);
    EXPECT_FALSE(active("NotEnough")) << "the second press's wait, half a second after the third press";
}

// An offer that no longer applies (nothing offered, or already bought) only shows the notice.
TEST_F(ModeSelection, StaleOfferBuysNothing) {
    build();
    // Enough for either environment, so a lack of money cannot be what stops the purchase.
    prefs().setInt("Dollars", 5000);
    prefs().setInt("environment1", 1);
    frame();
    ms->unloc();  // nothing offered yet
    // Set directly because environmentselection(2) would choose the owned environment instead of
    // offering it.
    ms->i = 2;    // environment 2, bought already
    ms->unloc();
    frame();
    EXPECT_EQ(prefs().getInt("Dollars"), 5000);
    EXPECT_TRUE(active("NotEnough"));
}

struct BikeRide {
    int environment;
    int level;
};

void PrintTo(const BikeRide& c, std::ostream* os) { *os << "environment " << c.environment; }
struct BikeMode : Selection, ::testing::WithParamInterface<BikeRide> {};

TEST_P(BikeMode, GoOnLoadsTheBikeSceneForTheEnvironmentsLevel) {
    const BikeRide& c = GetParam();
    build();
    // Both locked environments are bought up front, so that every row can choose its environment
    // instead of getting an offer.
    prefs().setInt("environment1", 1);
    prefs().setInt("environment2", 1);
    frame();
    ms->modes(1);
    ms->sele1();
    ms->environmentselection(c.environment);
    frame();
    ms->sele2();
    // Checked before the next frame: sele2 itself sets the level, swaps the panels and starts the
    // load, while the level picker stays disabled.
    EXPECT_EQ(gm().i_CurrentLevel, c.level);
    EXPECT_TRUE(active("BikeLoading"));
    EXPECT_FALSE(modePanel->activeSelf());
    EXPECT_TRUE(ms->isok);
    ASSERT_TRUE(ms->bar.has_value());
    EXPECT_FALSE(ls->enabled());
    frame();  // the load reads its file: the bar shows half
    EXPECT_FLOAT_EQ(clipWidth("BikeBar"), 0.5f);
    frame();
    EXPECT_EQ(w->activeSceneIndex(), 3);
}

// The bike levels follow the environments from 25 on, so the level is 24 plus the environment.
INSTANTIATE_TEST_SUITE_P(Environments, BikeMode,
                         ::testing::Values(BikeRide{1, 25}, BikeRide{2, 26}, BikeRide{3, 27}));

TEST_F(ModeSelection, BikeWithAnEnvironmentOutsideOneToThreeLoadsNothing) {
    build();
    frame();
    gm().mode = 1;
    // environmentselection turns unknown numbers into 3, so a 4 has to be written directly to
    // reach sele2.
    gm().environment = 4;
    ms->sele2();
    step(0.1f);
    EXPECT_EQ(gm().i_CurrentLevel, 1);
    EXPECT_FALSE(ms->bar.has_value());
    // An index of -1 means that no scene has become active; the fixture builds its objects without
    // loading one.
    EXPECT_EQ(w->activeSceneIndex(), -1);
}

TEST_F(ModeSelection, OtherModesHandOverToTheLevelPicker) {
    build();
    prefs().setInt("environment1", 1);
    frame();
    ms->modes(3);
    ms->sele1();
    ms->environmentselection(2);
    ms->sele2();
    EXPECT_FALSE(sparePanel->activeSelf());
    EXPECT_TRUE(levelPanel->activeSelf());
    EXPECT_TRUE(ls->enabled());
    EXPECT_EQ(highlightedEnvironment(obj("EnvPanel3")), 0);
    // sele2 enables the picker at once, but its start runs with the next frame.
    frame();
    EXPECT_TRUE(ls->started());
    // Leaves time for a load to show itself: outside the bike mode, going on must neither start a
    // bar nor change the scene or the level.
    step(0.5f);
    EXPECT_FALSE(ms->bar.has_value());
    EXPECT_EQ(w->activeSceneIndex(), -1);
    EXPECT_EQ(gm().i_CurrentLevel, 1);
}

TEST_F(ModeSelection, BackButtons) {
    build();
    frame();
    // Hidden first, so that bacms has to bring it back for the check to pass.
    modePanel->setActive(false);
    ms->bacms();
    EXPECT_FALSE(sparePanel->activeSelf());
    EXPECT_TRUE(modePanel->activeSelf());
    ms->baccars();
    frame();
    EXPECT_EQ(w->activeSceneIndex(), 0);
}

TEST_F(ModeSelection, ReturnWithBackShowsTheModePanelAndClearsTheFlag) {
    build();
    // The panels start the opposite way round from the expected result, so both changes must come
    // from the flag read in the first frame.
    modePanel->setActive(false);
    levelPanel->setActive(true);
    gm().backlevel = true;
    frame();
    EXPECT_FALSE(gm().backlevel);
    EXPECT_TRUE(modePanel->activeSelf());
    EXPECT_FALSE(levelPanel->activeSelf());
}

// A return from a finished level: the vehicle index and mode left in the game manager, and the
// environment panel they should open.
struct NextReturn {
    int carsno;
    int mode;
    int panel;  // 1 to 4, or 0 for none
};

void PrintTo(const NextReturn& c, std::ostream* os) { *os << "carsno " << c.carsno << ", mode " << c.mode; }
struct ReturnWithNext : Selection, ::testing::WithParamInterface<NextReturn> {};

// The vehicle index picks the panel whatever the mode; an index off the table
// (level 1 is played on foot) falls back to the chosen mode's own panel.
TEST_P(ReturnWithNext, OpensTheLevelPanelWithAnEnvironmentPanel) {
    const NextReturn& c = GetParam();
    build();
    gm().nextlevel = true;
    gm().carsno = c.carsno;
    gm().mode = c.mode;
    frame();
    EXPECT_TRUE(gm().nextlevel) << "the next level's start clears it";
    EXPECT_FALSE(modePanel->activeSelf());
    EXPECT_TRUE(levelPanel->activeSelf());
    EXPECT_TRUE(logged("jj"));
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(active("EnvPanel" + std::to_string(k)), k == c.panel) << k;
}

// Indexes 0 to 3 map to panels 1 to 4, so index 0 opens panel 1 even in mode 3. Indexes -1 and 4
// are off the table and use the mode instead; with mode 9 that fails as well, and the level panel
// opens with no environment panel.
INSTANTIATE_TEST_SUITE_P(VehicleIndex, ReturnWithNext,
                         ::testing::Values(NextReturn{0, 3, 1}, NextReturn{2, 3, 3}, NextReturn{3, 2, 4},
                                           NextReturn{-1, 3, 3}, NextReturn{-1, 2, 2}, NextReturn{4, 4, 4},
                                           NextReturn{-1, 9, 0}));

}  // namespace
}  // namespace frontend_test
