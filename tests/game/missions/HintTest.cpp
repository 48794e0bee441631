// The first-time hint of level 5: grows in 1 s, stays 6 s, shrinks in 1 s, once per level start.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/missions/briefing/tagScrript.h"
#include "support/GameWorld.h"
#include "support/TestWorld.h"

namespace {

// A power of two, so adding up frames is exact in binary floating point: 0.5 s is 32 frames with
// no rounding drift.
constexpr float kFrame = 1.0f / 64.0f;

struct Hint : test::GameWorld {
    eng::GameObject* hint = nullptr;

    void SetUp() override {
        GameWorld::SetUp();
        hint = w->createObject("tag1");
        hint->transform().setLocalScale({0, 0, 0});
        // The script sits on an object of its own, so it keeps running while the hint itself is
        // switched off.
        w->createObject("HintScript")->addComponent<game::tagScrript>();
        gm().i_CurrentLevel = 5;
    }
    float size() const { return hint->transform().localScale().x; }
    void step(float s) { test::run(*w, s, kFrame); }
};

TEST_F(Hint, GrowsStaysSixSecondsAndShrinksAway) {
    step(0.5f);
    EXPECT_NEAR(size(), 0.5f, 0.02f);  // linear
    EXPECT_FALSE(gm().firsttimetag);
    // One frame more than the second half, so the growth has certainly ended and the size can be
    // compared exactly.
    step(0.5f + kFrame);
    EXPECT_FLOAT_EQ(size(), 1.0f);
    step(5.9f);
    EXPECT_FLOAT_EQ(size(), 1.0f);
    // About 7.52 s have now passed in total; the shrinking began at 7 s, which leaves a size near
    // 0.48 and explains the wider tolerance.
    step(0.6f);  // 6.5 s at full size: half-way down
    EXPECT_NEAR(size(), 0.5f, 0.03f);
    step(0.6f);
    EXPECT_FLOAT_EQ(size(), 0.0f);
    EXPECT_EQ(hint->transform().localScale(), eng::Vec3(0, 0, 0));
    step(5.0f);  // once only
    EXPECT_FLOAT_EQ(size(), 0.0f);
}

TEST_F(Hint, ShowsAgainAfterTheNextLevelStart) {
    step(9.0f);
    gm().firsttimetag = true;  // the level controller at level start
    step(1.0f + kFrame);
    EXPECT_FLOAT_EQ(size(), 1.0f);
}

TEST_F(Hint, NeverShowsOutsideLevelFiveOrWhenHintsAreOff) {
    struct Case {
        int level;
        bool showtag;
    };
    for (const Case& c : {Case{4, true}, Case{6, true}, Case{5, false}}) {
        gm().i_CurrentLevel = c.level;
        gm().showtag = c.showtag;
        gm().firsttimetag = true;
        step(2.0f);
        EXPECT_FLOAT_EQ(size(), 0.0f) << c.level;
        // The flag is still set, so a hint that may not show isn't used up either.
        EXPECT_TRUE(gm().firsttimetag) << c.level;
    }
}

TEST_F(Hint, StaysDueUntilTheHintCanBeFound) {
    hint->setActive(false);  // its level root not on yet
    step(1.0f);
    // The flag is cleared only once the hint is found and starts to grow.
    EXPECT_TRUE(gm().firsttimetag);
    hint->setActive(true);
    step(1.0f + kFrame);
    EXPECT_FALSE(gm().firsttimetag);
    EXPECT_FLOAT_EQ(size(), 1.0f);
}

}  // namespace
