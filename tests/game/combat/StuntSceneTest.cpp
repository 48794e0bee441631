// The stunt fixture scene: damage without weapons through real contacts.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/packages/vehicles/AiCarController.h"
#include "engine/packages/vehicles/AiCarDriver.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/sprites/Sprite.h"
#include "game/combat/PlayerHealth.h"
#include "game/combat/damager.h"
#include "game/state/GameManager.h"
#include "support/TestWorld.h"

namespace {

// The environment variable wins when it is set and not empty; an empty one counts as unset and the
// built-in path is used. The variable names the parent folder, since "/combat" is added here.
std::string combatData() {
    if (const char* env = std::getenv("MD_TEST_DATA"); env && *env) return std::string(env) + "/combat";
    return std::string(MD_DEFAULT_DATA_DIR) + "/../tests/data/combat";
}

// A power of two is exact in binary, so adding up many frames brings no rounding drift.
constexpr float kFrame = 1.0f / 64.0f;

// Loads a scene from disk and lets physics produce the contacts, where the unit tests call the
// handlers themselves. The game manager is a singleton that outlives the world, so it is reset
// both before and after each test.
struct StuntLevelScene : ::testing::Test {
    std::unique_ptr<eng::World> w;

    void SetUp() override {
        game::GameManager::ResetForTests();
        eng::WorldConfig c;
        c.dataDir = combatData();
        c.prefsPath = ":memory:";
        w = std::make_unique<eng::World>(c);
    }
    void TearDown() override {
        // The world goes first, so whatever its objects might still write to the manager while
        // being destroyed is wiped by the reset.
        w.reset();
        game::GameManager::ResetForTests();
    }
    void load(int level) {
        // The level is set before loading, so scripts that read it on their first frame see the
        // right one.
        game::GameManager::Instance().i_CurrentLevel = level;
        std::string error;
        ASSERT_TRUE(w->loadSceneFile(combatData() + "/stunt.json", &error)) << error;
        w->frame(kFrame);
    }
    game::GameManager& gm() { return game::GameManager::Instance(); }
    eng::GameObject* obj(const char* name) const { return w->findIncludingInactive(name); }
    eng::Rigidbody& body(const char* name) const { return *obj(name)->getComponent<eng::Rigidbody>(); }
    void step(float s) { test::run(*w, s, kFrame); }
    game::damager& bike() const { return *obj("StuntBike")->getComponent<game::damager>(); }
};

TEST_F(StuntLevelScene, RunningIntoATaggedWallCostsAQuarterOfTheBar) {
    load(3);
    body("StuntBike").setVelocity({0, 0, 12});
    step(1.5f);
    // Exactly one hit: a second counted contact within the 1.5 s would leave 0.5.
    EXPECT_FLOAT_EQ(bike().barprogress, 0.75f);
    EXPECT_FLOAT_EQ(obj("StuntBar")->getComponent<eng::ClippedSprite>()->clipRect.width, 0.75f);
}

TEST_F(StuntLevelScene, ARampThrowsTheBikeUpAndLowersTheTrack) {
    load(3);
    body("StuntBike").setVelocity({0, 0, -12});
    step(1.0f);
    EXPECT_TRUE(w->log().contains("ok"));
    EXPECT_FLOAT_EQ(bike().barprogress, 1.0f);
    EXPECT_GT(obj("StuntBike")->transform().position().y, 2.0f);  // 100000 on 200 kg
    step(1.0f);
    // The follow-up move to -9.33 starts two seconds after the ramp contact. The run is two
    // seconds old in all, so the first target still stands.
    EXPECT_FLOAT_EQ(obj("Line")->transform().localPosition().y, -7.56f);
}

TEST_F(StuntLevelScene, TheAiCarsRamFollowsItsMeasuredSpeed) {
    struct Case {
        int level;
        float kmh;
        float left;
    };
    // At level 3 the loss fits the speed divided by 200: 40 costs 0.2 and 20 costs 0.1. At level 9
    // the same 40 costs only 0.125.
    for (Case c : {Case{3, 40, 0.8f}, Case{3, 20, 0.9f}, Case{9, 40, 0.875f}}) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " at " << c.kmh);
        // Clears the world that the runner or the previous row left behind; the last row is
        // cleared by the runner.
        TearDown();
        SetUp();
        load(c.level);
        // Under way already: a car that stands when its health script first looks stays standing.
        body("AiCar").setVelocity({0, 0, c.kmh / 3.6f});
        obj("AiCar")->getComponent<eng::AiCarDriver>()->setEnabled(true);
        // The limit equals the starting speed, 40 km/h being about 11.1 units a second, so the
        // driver cannot speed the car up past the row's figure before the impact.
        obj("AiCar")->getComponent<eng::AiCarController>()->maxSpeed = c.kmh;
        step(6.0f);
        EXPECT_FLOAT_EQ(gm().barfilling, c.left);
        EXPECT_FLOAT_EQ(obj("PlayerBar")->getComponent<eng::ClippedSprite>()->clipRect.width, c.left);
        EXPECT_FALSE(gm().gameover);
    }
}

}  // namespace
