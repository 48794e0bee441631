/*
 * Checks the state that outlives a scene: the shared GameManager and the booleans stored as
 * integers in the preferences. The manager is one object for the whole process, so the fixture
 * resets it before and after each test to keep values from leaking between them. BoolPrefs is
 * handed its store by the caller, so its test uses one of its own.
 */
#include <gtest/gtest.h>

#include "engine/core/Prefs.h"
#include "game/state/BoolPrefs.h"
#include "game/state/GameManager.h"
#include "support/TestWorld.h"

namespace {

using game::BoolPrefs;
using game::GameManager;

struct GameState : ::testing::Test {
    void SetUp() override { GameManager::ResetForTests(); }
    void TearDown() override { GameManager::ResetForTests(); }
};

TEST_F(GameState, FirstUseCreatesTheInitialValuesAndLaterCallsShareThem) {
    GameManager& gm = GameManager::Instance();
    EXPECT_EQ(gm.i_CurrentLevel, 1);
    EXPECT_FLOAT_EQ(gm.timer, 30.0f);
    EXPECT_EQ(gm.i, 1);
    EXPECT_FLOAT_EQ(gm.fuelamount, 1.0f);
    EXPECT_FLOAT_EQ(gm.barfilling, 1.0f);
    EXPECT_EQ(gm.totalenemy, 4);
    EXPECT_EQ(gm.tim, -1);
    EXPECT_EQ(gm.daysky, -1);
    EXPECT_EQ(gm.nightsky, -1);
    EXPECT_EQ(gm.i_GameMode, 1);
    EXPECT_EQ(gm.indicate, 1);
    EXPECT_EQ(gm.lives, 3);
    EXPECT_TRUE(gm.firsttimetag);
    EXPECT_TRUE(gm.showtag);
    EXPECT_FALSE(gm.timeover);
    EXPECT_FALSE(gm.check);
    EXPECT_FALSE(gm.ARROW);
    EXPECT_EQ(gm.check1, 0);
    EXPECT_EQ(gm.carsno, 0);
    EXPECT_FALSE(gm.go_Level11);
    static_assert(std::is_same_v<decltype(gm.timer), float>);
    static_assert(std::is_same_v<decltype(gm.f_Seconds), float>);
    gm.i_CurrentLevel = 7;
    // Comparing addresses proves that it is the same object, not an equal copy.
    EXPECT_EQ(&GameManager::Instance(), &gm);
    EXPECT_EQ(GameManager::Instance().i_CurrentLevel, 7);
}

// Plain values such as the timer survive a load, but a reference to an object of the old scene
// then tests false, so it must be checked before use.
TEST_F(GameState, SurvivesSceneLoadsWhileItsReferencesGoStale) {
    auto w = test::makeWorld();
    GameManager& gm = GameManager::Instance();
    gm.go_Level1 = w->createObject("Level1");
    gm.timer = 12.5f;
    ASSERT_TRUE(w->loadSceneNow(0));
    EXPECT_FLOAT_EQ(GameManager::Instance().timer, 12.5f);
    EXPECT_FALSE(GameManager::Instance().go_Level1);
}

// An empty stored means the key is absent, the one case here where the default decides the result.
struct BoolCase {
    const char* what;
    std::optional<int> stored;  // integer under the key, or no key
    bool plain;                 // GetBool(k)
    bool withTrueDefault;       // GetBool(k, true)
};

TEST_F(GameState, BoolPrefsReadOnlyOneAsTrue) {
    const BoolCase cases[] = {
        {"missing", std::nullopt, false, true},
        {"one", 1, true, true},
        {"zero", 0, false, false},
        {"two", 2, false, false},
        {"negative", -1, false, false},
    };
    eng::Log log;
    eng::Prefs prefs(":memory:", log);
    for (const BoolCase& c : cases) {
        prefs.deleteAll();
        if (c.stored) prefs.setInt("k", *c.stored);
        EXPECT_EQ(BoolPrefs::GetBool(prefs, "k"), c.plain) << c.what;
        EXPECT_EQ(BoolPrefs::GetBool(prefs, "k", true), c.withTrueDefault) << c.what;
        // An explicit false default must never turn a value true that reads false without one.
        EXPECT_FALSE(BoolPrefs::GetBool(prefs, "k", false) && !c.plain) << c.what;
    }
    BoolPrefs::SetBool(prefs, "LEVEL_2_LOCKED", true);
    EXPECT_EQ(prefs.getInt("LEVEL_2_LOCKED"), 1);
    BoolPrefs::SetBool(prefs, "LEVEL_2_LOCKED", false);
    // The default of true must lose to the stored 0, since the key exists.
    EXPECT_FALSE(BoolPrefs::GetBool(prefs, "LEVEL_2_LOCKED", true));
    prefs.setString("LEVEL_3_LOCKED", "1");  // not an integer: reads false
    EXPECT_FALSE(BoolPrefs::GetBool(prefs, "LEVEL_3_LOCKED"));
    BoolPrefs::SetBool(prefs, "LEVEL_3_LOCKED", true);  // replaces the string
    EXPECT_TRUE(BoolPrefs::GetBool(prefs, "LEVEL_3_LOCKED"));
}

}  // namespace
