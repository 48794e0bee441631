// The stunt objects of the gameplay scene (the jet-ski run, the zero-gravity
// track and the cart yard), switched on as a stunt level would.
#include <algorithm>

#include "engine/input/Input.h"
#include "engine/packages/vehicles/VesselDrive.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Pointers.h"
#include "game/levelflow/GameplayFixture.h"

namespace {

struct StuntScene : levelflow_test::Gameplay {
    void SetUp() override {
        Gameplay::SetUp();
        load(2);
        ASSERT_NE(obj("StuntLevels"), nullptr);
        obj("StuntLevels")->setActive(true);
        frame();
    }
    eng::Vec3 at(const char* name) const { return obj(name)->transform().position(); }
    bool on(const char* name) const { return obj(name)->activeInHierarchy(); }
    eng::Rigidbody& body(const char* name) const { return *obj(name)->getComponent<eng::Rigidbody>(); }
    // Puts a body down where an object of the scene is.
    void moveTo(const char* what, const char* where, eng::Vec3 offset = {0, 0, 0}) {
        obj(what)->transform().setPosition(at(where) + offset);
        body(what).setVelocity({0, 0, 0});
        step(0.1f);
    }
};

TEST_F(StuntScene, TheJetSkiRunsThroughTheSlowStretchOffTheRampAndBackIntoTheWater) {
    w->service<eng::Input>().setAxis("Throttle", 1.0f);
    auto* drive = obj("JETSKI")->getComponent<eng::VesselDrive>();
    float slowest = 1.0f, top = 0.0f;
    bool caught = false;
    for (float t = 0.0f; t < 40.0f && !caught; t += levelflow_test::kFrame) {
        frame();
        slowest = std::min(slowest, w->time().timeScale());
        top = std::max(top, at("JETSKI").y);
        caught = top > 31.0f && drive->afloat();
    }
    EXPECT_FLOAT_EQ(slowest, 0.2f);
    EXPECT_GT(top, 31.0f);
    EXPECT_TRUE(caught);
    step(1.5f);
    EXPECT_FLOAT_EQ(w->time().timeScale(), 1.0f);
    EXPECT_EQ(obj("Dome")->transform().position().y, 12.0f);
    EXPECT_NE(obj("Dome")->transform().position().x, -5050.0f);  // it came to the jet ski
}

TEST_F(StuntScene, TheZeroGravityZoneFloatsTheStuntCar) {
    moveTo("StuntCar", "ZoneAIn");
    EXPECT_FALSE(body("StuntCar").useGravity);
    EXPECT_TRUE(on("TubeA"));
    EXPECT_TRUE(on("ZeroGCam"));
    EXPECT_TRUE(on("StarsA"));
    moveTo("StuntCar", "ZoneAOut");
    EXPECT_TRUE(body("StuntCar").useGravity);
    EXPECT_FALSE(on("TubeA"));
    EXPECT_FALSE(on("ZeroGCam"));
}

TEST_F(StuntScene, TheQuadBikeIsOfferedTheHitchAndTheButtonHitchesTheCart) {
    EXPECT_FALSE(on("HitchBtn"));
    moveTo("QuadBike", "HitchSpot", {0, -0.9f, 0});
    EXPECT_TRUE(on("HitchBtn"));
    EXPECT_EQ(gm().point, 2);
    auto& p = w->service<eng::Pointers>();
    p.press(obj("HitchBtn"));
    frame();
    p.release();
    frame();
    EXPECT_FALSE(on("Cart"));
    EXPECT_TRUE(on("HitchedCart"));
    EXPECT_FALSE(on("HitchBtn"));
    // The hitched pose stands the bike at the spot, in front of the cart.
    EXPECT_NEAR(glm::distance(at("QuadBike"), at("HitchIndicator") + eng::Vec3(0, 0.5f, 0)), 0.0f, 0.6f);
}

TEST_F(StuntScene, TheJointTriggerHoldsTheBikeThenLetsItGo) {
    moveTo("QuadBike", "JointZone", {0, -0.9f, 0});
    EXPECT_EQ(gm().i, 3);
    EXPECT_FALSE(on("JointZone"));  // the trigger goes with the first step
    EXPECT_TRUE(body("QuadBike").isKinematic);
    EXPECT_TRUE(on("FieldPlowed"));
    step(1.1f);
    EXPECT_FALSE(body("QuadBike").isKinematic);
    EXPECT_TRUE(on("YardMap"));
    EXPECT_TRUE(on("QuadIcon"));
}

}  // namespace
