#include <algorithm>

#include "StuntFixture.h"
#include "engine/input/Input.h"
#include "engine/packages/vehicles/VesselDrive.h"
#include "engine/tween/TweenService.h"
#include "game/vehicles/stunts/jet_ski_stunt_1.h"
#include "game/vehicles/stunts/slow_motion.h"

namespace {

// A ramp high above a floor of four tiles, the dome, the ramp camera rig
// "0A" with its "CameraX", and the jet ski, switched on after the ramp.
struct JetSki : stunt_test::Stunts {
    game::jet_ski_stunt_1* ramp = nullptr;
    eng::GameObject* ski = nullptr;
    eng::GameObject* dome = nullptr;
    eng::GameObject* cameraX = nullptr;

    void SetUp() override {
        Stunts::SetUp();
        ramp = zone("Ramp", "Untagged", {0, 40, 0})->addComponent<game::jet_ski_stunt_1>();
        for (int k = 1; k <= 4; ++k) zone("Tile" + std::to_string(k), "Untagged", {0, 28, 10.0f * k}, {10, 1, 10}, true);
        dome = w->createObject("Dome");
        dome->transform().setPosition({-50, 12, -50});
        eng::GameObject* rig = w->createObject("0A");
        cameraX = w->createObject("CameraX", rig, false);
        frame();
        ski = vehicle("JETSKI", {0, 100, -40});
        ski->setTag("JET");
        body(ski).isKinematic = true;
        ski->setActive(false);
        frame();
        ski->setActive(true);  // after the ramp looked for it
    }
    void skiAt(eng::Vec3 p) {
        ski->transform().setPosition(p);
        frame();
    }
    int openTiles() const {
        int n = 0;
        for (int k = 1; k <= 4; ++k)
            if (eng::GameObject* tile = w->find("Tile" + std::to_string(k)))
                n += tile->getComponent<eng::BoxCollider>()->isTrigger ? 1 : 0;
        return n;
    }
};

TEST_F(JetSki, TheRampRollsTheJetSkiAndOpensTheFloor) {
    EXPECT_FALSE(ramp->jetski);
    skiAt({0, 40, 0});  // up the ramp
    EXPECT_TRUE(cameraX->activeSelf());
    EXPECT_TRUE(ramp->b_coll_on);
    frame();  // the roll 0.003 s later
    EXPECT_EQ(ramp->jetski.get(), ski);
    EXPECT_EQ(openTiles(), 4);
    const eng::Tween* roll = eng::findTween(*ski, eng::TweenKind::rotate);
    ASSERT_NE(roll, nullptr);
    step(1.6f);
    EXPECT_NEAR(ski->transform().localEulerAngles().x, 43.0f, 1e-3f);

    // Down through the floor: the dome comes to it, keeping its height.
    skiAt({7, 29.5f, 25});
    EXPECT_FALSE(ramp->b_coll_on);
    EXPECT_TRUE(ramp->b_coll_on2);
    EXPECT_EQ(dome->transform().position(), eng::Vec3(7, 12, 25));
    EXPECT_EQ(openTiles(), 4);
    skiAt({7, 20, 30});
    EXPECT_EQ(dome->transform().position(), eng::Vec3(7, 12, 25));  // once

    // Back up above the floor: the tiles close, and the ramp camera goes 1 s later.
    skiAt({7, 30.5f, 30});
    EXPECT_FALSE(ramp->b_coll_on2);
    EXPECT_EQ(openTiles(), 0);
    step(0.9f);
    EXPECT_TRUE(cameraX->activeSelf());
    step(0.2f);
    EXPECT_FALSE(cameraX->activeSelf());
}

TEST_F(JetSki, ExactlyAtTheFloorHeightNothingHappens) {
    skiAt({0, 40, 0});
    frame();
    skiAt({0, 30, 60});
    EXPECT_TRUE(ramp->b_coll_on);
    EXPECT_EQ(dome->transform().position(), eng::Vec3(-50, 12, -50));
}

TEST_F(JetSki, OnlyTheJetSkiRollsButAnyLeavingResumesTime) {
    eng::GameObject* other = vehicle("Boat", {0, 40, 0});
    frame();
    EXPECT_FALSE(cameraX->activeSelf());
    EXPECT_FALSE(ramp->b_coll_on);
    w->time().setTimeScale(0.2f);
    other->transform().setPosition({0, 100, 100});
    frame();
    const float left = w->time().time();
    while (timeScale() < 1.0f && w->time().time() - left < 1.0f) frame();
    // At a fifth of the speed a physics step comes every fifth frame, so the exit may be seen a step late.
    EXPECT_NEAR(w->time().time() - left, 0.35f, 0.025f);
}

TEST_F(JetSki, MissingRigFloorOrDomeAreSkipped) {
    for (const char* n : {"0A", "Dome", "Tile2", "Tile4"}) w->destroy(w->find(n));
    frame();
    skiAt({0, 40, 0});
    frame();
    EXPECT_EQ(openTiles(), 2);
    skiAt({0, 10, 0});
    skiAt({0, 35, 0});
    step(1.2f);
    EXPECT_EQ(openTiles(), 0);
}

// ---------------------------------------------------------------- slow motion

TEST_F(JetSki, TheSlowMotionZoneHoldsAFifthOfTheSpeedUntilAfterTheJetSkiLeft) {
    zone("Slow", "Untagged", {0, 200, 0}, {20, 20, 20})->addComponent<game::slow_motion>();
    eng::GameObject* boat = vehicle("Boat", {0, 200, 0});
    frame();
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);  // only the jet ski slows it
    w->destroy(boat);
    skiAt({0, 200, 0});
    EXPECT_FLOAT_EQ(timeScale(), 0.2f);
    step(3.0f);  // inside, it stays slow
    EXPECT_FLOAT_EQ(timeScale(), 0.2f);
    skiAt({0, 300, 0});
    // 0.35 s of game time at a fifth of the speed: 1.75 s of real time (and up
    // to one physics step, a tenth of a second here, before the exit is seen).
    step(1.7f);
    EXPECT_FLOAT_EQ(timeScale(), 0.2f);
    step(0.2f);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
}

}  // namespace

namespace {

// The jet ski on the vessel drive, run at full throttle up a ramp out of the
// water: off the top it rolls, comes down through the opened floor, and the
// water takes it again.
TEST_F(JetSki, OnTheVesselDriveItFliesOffTheRampAndComesBackDown) {
    w->service<eng::PhysicsWorld>().setGravity({0, -9.81f, 0});
    w->destroy(ski);
    frame();
    eng::GameObject* jet = vehicle("JETSKI", {0, 0, -300});
    jet->setTag("JET");
    body(jet).mass = 300.0f;
    auto* drive = jet->addComponent<eng::VesselDrive>();
    drive->waterLevel = 0.0f;
    drive->topSpeed = 150.0f;
    drive->acceleration = 12.0f;
    // A slope from under the water up to the ramp's trigger at its top, above the floor's height.
    eng::GameObject* slope = zone("Slope", "Untagged", {0, 15.6f, -67}, {8, 1, 100}, true);
    slope->transform().setLocalEulerAngles({-20.0f, 0, 0});
    ramp->transform()->setPosition({0, 34, -22});
    w->service<eng::Input>().setAxis("Throttle", 1.0f);
    float top = 0.0f;
    bool rolled = false, caught = false;
    for (int k = 0; k < 50 * 20 && !caught; ++k) {
        frame();
        top = std::max(top, jet->transform().position().y);
        rolled = rolled || eng::findTween(*jet, eng::TweenKind::rotate) != nullptr;
        caught = top > 31.0f && drive->afloat();
    }
    EXPECT_GT(top, 31.0f);
    EXPECT_TRUE(rolled);
    EXPECT_TRUE(caught);
    EXPECT_NEAR(jet->transform().position().y, 0.0f, 1e-3f);
    EXPECT_FALSE(ramp->b_coll_on);
}

}  // namespace
