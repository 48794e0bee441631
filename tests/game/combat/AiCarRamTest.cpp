// The player's health lost to the rams of a computer-driven car.
#include "engine/packages/vehicles/AiCarController.h"
#include "engine/packages/vehicles/AiCarDriver.h"
#include "engine/ui/sprites/Sprite.h"
#include "game/combat/CombatTables.h"
#include "game/combat/PlayerHealth.h"
#include "support/VehicleEndFixture.h"

namespace {

using levelflow_test::VehicleEnd;

// The script sits on a trigger that is a child of the car, while the speed it judges comes from
// the car's own body through `aicar`. Every test therefore needs the two objects and that link,
// not just a trigger.
struct AiCarRam : VehicleEnd {
    game::PlayerHealth* script = nullptr;
    eng::GameObject* car = nullptr;
    eng::GameObject* bar = nullptr;

    void SetUp() override {
        VehicleEnd::SetUp();
        car = w->createObject("AiCar");
        car->addComponent<eng::Rigidbody>()->useGravity = false;
        car->addComponent<eng::AiCarController>();
        car->addComponent<eng::AiCarDriver>();
        eng::GameObject* trigger = w->createObject("AiCarTrigger", car);
        trigger->addComponent<eng::BoxCollider>()->isTrigger = true;
        script = trigger->addComponent<game::PlayerHealth>();
        script->aicar = car;
        bar = w->createObject("PlayerBar");
        bar->addComponent<eng::ClippedSprite>();
        script->bar = bar;
        // Only a collider whose owner has this tag costs health; a later test swaps the tag to
        // "Player" and expects the bar to stay at 1.
        player->setTag("myCar");
    }
    // The car at a speed over the ground, km/h.
    void drive(float kmh) { car->getComponent<eng::Rigidbody>()->setVelocity({0, 0, kmh / 3.6f}); }
    // Calls the handler directly, so no physics step is needed and one call is exactly one ram,
    // which the tests that count rams rely on.
    void ram() { script->onTriggerEnter(*player->addComponent<eng::BoxCollider>()); }
    float clipWidth() const { return bar->getComponent<eng::ClippedSprite>()->clipRect.width; }
    bool driving() const { return car->getComponent<eng::AiCarDriver>()->enabled(); }
};

// The loss depends on two limits: levels up to 7 against 8 and above, and a speed above 30 or not.
// At level 8 and 31 km/h the loss is 0.125, so both the bar value and the sprite's clip width must
// read 0.875.
TEST_F(AiCarRam, TheLossFollowsTheCarsSpeedAndTheLevel) {
    struct Case {
        int level;
        float kmh;
        float loss;
    };
    const Case cases[] = {
        {1, 31, 0.2f}, {7, 60, 0.2f}, {1, 29.5f, 0.1f}, {7, 10, 0.1f},
        {8, 31, 0.125f}, {20, 60, 0.125f}, {8, 29.5f, 0.0675f}, {12, 0, 0.0675f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " at " << c.kmh);
        // Set up by hand so that each case starts from a full bar. The framework's own SetUp and
        // TearDown still run around the loop, so each of the two must bear being called twice in a
        // row.
        SetUp();
        gm().i_CurrentLevel = c.level;
        drive(c.kmh);
        ram();
        EXPECT_FLOAT_EQ(gm().barfilling, 1.0f - c.loss);
        EXPECT_FLOAT_EQ(clipWidth(), gm().barfilling);
        // No frame runs between drive() and ram(), so the handler must take the speed itself. The
        // tolerance covers the rounding from km/h to m/s and back.
        EXPECT_NEAR(script->carspeed, c.kmh, 1e-3f);
        TearDown();
    }
}

// Asks the damage function directly, because a speed that has gone through m/s and back could land
// just beside 30 and fall on the wrong side of the limit.
TEST_F(AiCarRam, ASpeedOfExactlyThirtyIsASlowRam) {
    EXPECT_FLOAT_EQ(game::combat::aiRamDamage(3, 30.0f), 0.1f);
    EXPECT_FLOAT_EQ(game::combat::aiRamDamage(3, 30.001f), 0.2f);
    EXPECT_FLOAT_EQ(game::combat::aiRamDamage(8, 30.0f), 0.0675f);
    EXPECT_FLOAT_EQ(game::combat::aiRamDamage(7, 30.001f), 0.2f);
}

TEST_F(AiCarRam, RamsFromFullHealthThatEndTheLevel) {
    struct Case {
        int level;
        float kmh;
        int rams;  // the one that ends it
    };
    // In single precision the fifth fast ram of the early levels leaves a sliver above 0.
    const Case cases[] = {{1, 20, 10}, {7, 40, 6}, {8, 20, 15}, {9, 40, 8}};
    // The counts follow from the loss per ram. At level 8 and 20 km/h, 14 rams take 0.945 and
    // leave 0.055, and the 15th brings the bar to about -0.0125. At level 9 and 40 km/h, eight
    // rams of 0.125 land exactly on 0, which must already end the level.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " at " << c.kmh);
        SetUp();
        gm().i_CurrentLevel = c.level;
        drive(c.kmh);
        for (int k = 1; k < c.rams; ++k) ram();
        EXPECT_GT(gm().barfilling, 0.0f);
        EXPECT_FALSE(gm().gameover);
        ram();
        EXPECT_LE(gm().barfilling, 0.0f);
        EXPECT_TRUE(gm().gameover);
        EXPECT_EQ(gm().popcheck, 1);
        EXPECT_FALSE(w->find("PauseBtn")->getComponent<eng::SpriteButton>()->enabled());
        EXPECT_TRUE(shown("GameOverDialog"));
        TearDown();
    }
}

TEST_F(AiCarRam, FurtherRamsOnAnEmptyBarLowerItButReportNothingMore) {
    drive(40);
    // At 0.2 a ram the sixth one ends the level, so the seventh falls on a bar that is already
    // below 0.
    for (int k = 0; k < 6; ++k) ram();
    const float left = gm().barfilling;
    ram();
    EXPECT_LT(gm().barfilling, left);
    step(1.0f);
    EXPECT_EQ(cues(), 1);
}

// Taking health and testing for an empty bar are separate steps: a collider with another tag skips
// the first, yet still ends the level when it finds the bar at 0.
TEST_F(AiCarRam, OtherTagsCostNothingButTheEmptyBarTestStillRuns) {
    player->setTag("Player");
    drive(40);
    ram();
    EXPECT_FLOAT_EQ(gm().barfilling, 1.0f);
    gm().barfilling = 0.0f;  // emptied elsewhere
    ram();
    EXPECT_TRUE(gm().gameover);
    EXPECT_TRUE(shown("GameOverDialog"));
}

TEST_F(AiCarRam, NoLossOverAWonPausedOrTimedOutLevel) {
    for (Held h : {Held::won, Held::paused, Held::timedOut}) {
        SCOPED_TRACE(static_cast<int>(h));
        SetUp();
        hold(h);
        // Less than one fast ram costs, so without the held state this ram would empty the bar and
        // end the level.
        gm().barfilling = 0.1f;
        drive(40);
        ram();
        EXPECT_FALSE(gm().gameover);
        EXPECT_EQ(gm().popcheck, 0);
        EXPECT_FALSE(anyDialog());
        TearDown();
    }
}

TEST_F(AiCarRam, TheDriverRunsOnlyWhileTheCarMoves) {
    step(levelflow_test::kStep);
    EXPECT_FALSE(driving());
    EXPECT_FLOAT_EQ(script->carspeed, 0.0f);
    // Switched on by hand, so the moving frame shows that the script leaves a running driver on,
    // whereas the standing frame before it had to leave it off.
    car->getComponent<eng::AiCarDriver>()->setEnabled(true);
    drive(20);
    w->frame(levelflow_test::kStep);
    EXPECT_TRUE(driving());
    EXPECT_GT(script->carspeed, 0.0f);
}

// With no car to read, the speed counts as 0, so the ram is a slow one and costs 0.1. The frame
// before the ram must also get by without the car.
TEST_F(AiCarRam, AMissingCarReadsAsStanding) {
    script->aicar = nullptr;
    step(levelflow_test::kStep);
    ram();
    EXPECT_FLOAT_EQ(gm().barfilling, 0.9f);
}

}  // namespace
