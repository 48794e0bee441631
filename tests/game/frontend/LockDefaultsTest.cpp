/*
 * Checks the stored keys that say what is locked: the levels seeded by LockInApps and opened by
 * wins, and the jet skis and second world kept by prefs1. The level tests run on the gameplay
 * fixture, seed the store by starting a component and then play wins against it. In both groups 1
 * means locked, 0 means open and a key that was never written reads as open, so the seeding has to
 * run before anything is locked.
 */
#include <gtest/gtest.h>

#include "engine/core/Prefs.h"
#include "game/frontend/AppConstants.h"
#include "game/frontend/FrontendHelpers.h"
#include "game/frontend/LockInApps.h"
#include "game/frontend/prefs1.h"
#include "game/levelflow/GameplayFixture.h"

namespace {

// The gameplay fixture, for the wins that open levels after the seeding.
struct LockDefaults : levelflow_test::Gameplay {
    eng::Prefs& prefs() { return w->prefs(); }
    // An object with the seeding component, through its start.
    void seed() {
        // The seeding happens in the component's start, which needs a frame to run. Each call adds
        // a new object, so a second call acts like another launch on the same store.
        w->createObject("LockItems")->addComponent<game::LockInApps>();
        frame();
    }
    // Plays a level to its complete dialog; by the end of these calls the next level's key has
    // been written, if the win opens one.
    void win(int level) {
        load(level);
        gc().okbtn();
        gc().ShowLevelCompleteDialog();
    }
};

TEST_F(LockDefaults, AFreshStoreIsSeededOnceWithOnlyLevelOneOpen) {
    EXPECT_FALSE(game::levelLocked(prefs(), 5)) << "before the seeding every level is open";
    seed();
    EXPECT_EQ(prefs().getInt("first_time_lock_items", -1), 1);
    EXPECT_TRUE(prefs().hasKey("LEVEL_1_LOCKED"));
    EXPECT_FALSE(game::levelLocked(prefs(), 1));
    for (int n = 2; n <= 30; ++n) EXPECT_TRUE(game::levelLocked(prefs(), n)) << n;
    // The seeding covers 1 to 30 exactly, so neither neighbour gets a key.
    EXPECT_FALSE(prefs().hasKey("LEVEL_31_LOCKED"));
    EXPECT_FALSE(prefs().hasKey("LEVEL_0_LOCKED"));

    // A second start only reads the marker: a level opened since stays open.
    prefs().setInt("LEVEL_2_LOCKED", 0);
    // A missing key is the sharper test: a second seeding that wrote anything for level 20 would
    // bring it back.
    prefs().deleteKey("LEVEL_20_LOCKED");
    seed();
    EXPECT_FALSE(game::levelLocked(prefs(), 2));
    EXPECT_FALSE(prefs().hasKey("LEVEL_20_LOCKED"));
}

TEST_F(LockDefaults, WinsOpenTheNextLevelExceptAfterLevelTen) {
    seed();
    win(3);
    EXPECT_FALSE(game::levelLocked(prefs(), 4));
    seed();
    EXPECT_FALSE(game::levelLocked(prefs(), 4)) << "seeding again does not lock a won level";
    // The exception: after level 10 neither 11 nor 12 opens, whereas the win on 3 opened 4.
    win(10);
    EXPECT_TRUE(game::levelLocked(prefs(), 11));
    EXPECT_TRUE(game::levelLocked(prefs(), 12));
}

TEST(LockKeys, NamedConstantsAreTheKeysTheLocksUse) {
    const char* named[] = {
        game::AppConstants::CHECK_LEVEL_1_LOCKED,  game::AppConstants::CHECK_LEVEL_2_LOCKED,
        game::AppConstants::CHECK_LEVEL_3_LOCKED,  game::AppConstants::CHECK_LEVEL_4_LOCKED,
        game::AppConstants::CHECK_LEVEL_5_LOCKED,  game::AppConstants::CHECK_LEVEL_6_LOCKED,
        game::AppConstants::CHECK_LEVEL_7_LOCKED,  game::AppConstants::CHECK_LEVEL_8_LOCKED,
        game::AppConstants::CHECK_LEVEL_9_LOCKED,  game::AppConstants::CHECK_LEVEL_10_LOCKED,
        game::AppConstants::CHECK_LEVEL_11_LOCKED, game::AppConstants::CHECK_LEVEL_12_LOCKED,
        game::AppConstants::CHECK_LEVEL_13_LOCKED, game::AppConstants::CHECK_LEVEL_14_LOCKED,
        game::AppConstants::CHECK_LEVEL_15_LOCKED, game::AppConstants::CHECK_LEVEL_16_LOCKED,
        game::AppConstants::CHECK_LEVEL_17_LOCKED, game::AppConstants::CHECK_LEVEL_18_LOCKED,
        game::AppConstants::CHECK_LEVEL_19_LOCKED, game::AppConstants::CHECK_LEVEL_20_LOCKED,
        game::AppConstants::CHECK_LEVEL_21_LOCKED, game::AppConstants::CHECK_LEVEL_22_LOCKED,
        game::AppConstants::CHECK_LEVEL_23_LOCKED, game::AppConstants::CHECK_LEVEL_24_LOCKED,
        game::AppConstants::CHECK_LEVEL_25_LOCKED, game::AppConstants::CHECK_LEVEL_26_LOCKED,
        game::AppConstants::CHECK_LEVEL_27_LOCKED, game::AppConstants::CHECK_LEVEL_28_LOCKED,
        game::AppConstants::CHECK_LEVEL_29_LOCKED, game::AppConstants::CHECK_LEVEL_30_LOCKED,
    };
    // The array is zero-based, so named[0] is the key of level 1. A constant that drifted from
    // levelLockKey would read or write a different entry than the locks do.
    for (int n = 1; n <= 30; ++n) EXPECT_EQ(named[n - 1], game::levelLockKey(n));
    EXPECT_STREQ(game::AppConstants::IS_FIRST_TIME, "first_time_lock_items");
}

struct JetLocks : ::testing::Test {
    // Declared before p because members are initialised in this order and p is created in this
    // world.
    std::unique_ptr<eng::World> w = test::makeWorld();
    game::prefs1* p = w->createObject("Prefs")->addComponent<game::prefs1>();
    eng::Prefs& prefs() { return w->prefs(); }
};

TEST_F(JetLocks, FirstRunValuesAndUnlocks) {
    EXPECT_FALSE(p->check_jetski_locked(1)) << "never written: open";
    EXPECT_FALSE(p->check_world2());
    p->setFIRST();
    // Indexed by i - 1: the first jet ski starts open, the other four locked.
    const int expected[] = {0, 1, 1, 1, 1};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(prefs().getInt("JETSKI" + std::to_string(i), -1), expected[i - 1]) << i;
        EXPECT_EQ(p->check_jetski_locked(i), expected[i - 1] == 1) << i;
    }
    EXPECT_EQ(prefs().getInt("WORLD22", -1), 1);
    // True means still locked: the stored value is 1 here, and unlock_WORLD2() below turns it into
    // 0.
    EXPECT_TRUE(p->check_world2());
    p->unlock_jetski(3);
    p->unlock_WORLD2();
    EXPECT_FALSE(p->check_jetski_locked(3));
    EXPECT_TRUE(p->check_jetski_locked(4));
    EXPECT_EQ(prefs().getInt("WORLD22", -1), 0);
}

// A jet ski number outside 1 to 5 has no key: it reads open and unlocking it writes nothing.
TEST_F(JetLocks, NumbersOutsideTheFiveAreOpenAndUnlockNothing) {
    p->setFIRST();
    for (int i : {0, -1, 6, 100}) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(p->check_jetski_locked(i));
        p->unlock_jetski(i);
        // Ski 1 is already open after setFIRST(), so only 2 to 5 could reveal a stray unlock.
        for (int k = 2; k <= 5; ++k) EXPECT_EQ(prefs().getInt("JETSKI" + std::to_string(k)), 1);
    }
}

}  // namespace
