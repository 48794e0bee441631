/*
 * Puts a hull with a rigid body on flat water, feeds throttle and steering through named input
 * axes, and checks the speed, heading and height that result. The drive reads the axes as frames
 * run and acts on the body, so each test sets its axes first and then runs time. Axis values stay
 * until they are set again, which the tests rely on over several runs. The second half tests a
 * slider that writes the throttle axis, with changes arriving at once and without a frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/Input.h"
#include "engine/packages/vehicles/AxisSlider.h"
#include "engine/packages/vehicles/CarSettings.h"
#include "engine/packages/vehicles/VesselDrive.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Controls.h"
#include "support/TestWorld.h"

using eng::CarSettings;
using eng::Vec3;

namespace {

constexpr float kStep = 0.02f;
constexpr float kWater = 2.0f;

struct Vessel : ::testing::Test {
    std::unique_ptr<eng::World> w = test::makeWorld();
    // Refers into the world, so w has to be declared before it; members are initialised in order
    // of declaration.
    eng::Input& input = w->service<eng::Input>();
    eng::GameObject* hull = nullptr;
    eng::Rigidbody* body = nullptr;
    eng::VesselDrive* drive = nullptr;

    void SetUp() override {
        hull = w->createObject("Boat");
        hull->transform().setPosition({0, kWater, 0});
        body = hull->addComponent<eng::Rigidbody>();
        body->mass = 800.0f;
        hull->addComponent<eng::BoxCollider>()->size = {2, 1, 5};
        drive = hull->addComponent<eng::VesselDrive>();
        drive->waterLevel = kWater;
        drive->topSpeed = 36.0f;  // 10 m/s
        // In m/s², while topSpeed is in km/h: reaching 10 m/s from rest takes 2 s.
        drive->acceleration = 5.0f;
        drive->turnRate = 45.0f;
    }
    void run(float seconds) { test::run(*w, seconds, kStep); }
    Vec3 pos() const { return hull->transform().position(); }
    // Degrees from +z toward +x: facing +z gives 0, facing +x gives 90 and facing -x gives -90.
    // The factor turns radians into degrees.
    float heading() const {
        const Vec3 f = hull->transform().forward();
        return std::atan2(f.x, f.z) * 57.29578f;
    }
};

// The height is compared for float equality, not within a wide band: a resting hull must neither
// sink under gravity nor bob.
TEST_F(Vessel, RidesAtTheWaterWhileStandingStill) {
    run(2.0f);
    EXPECT_FLOAT_EQ(pos().y, kWater);
    EXPECT_TRUE(drive->afloat());
    EXPECT_NEAR(glm::length(body->velocity()), 0.0f, 1e-3f);
}

TEST_F(Vessel, FallsFromAboveAndIsCaughtByTheWater) {
    hull->transform().setPosition({0, kWater + 5.0f, 0});
    run(0.3f);
    EXPECT_FALSE(drive->afloat());
    EXPECT_LT(pos().y, kWater + 5.0f);  // gravity acts above the water
    EXPECT_LT(body->velocity().y, -1.0f);
    // Long enough to come down and settle. The fall has to end in the water at its level, with no
    // bounce or leftover downward speed.
    run(2.0f);
    EXPECT_TRUE(drive->afloat());
    EXPECT_NEAR(pos().y, kWater, 1e-4f);
    EXPECT_NEAR(body->velocity().y, 0.0f, 1e-3f);
}

// Starts high enough to be still in the air after a second, so full throttle must produce neither
// speed nor forward motion.
TEST_F(Vessel, NoDriveInTheAir) {
    hull->transform().setPosition({0, kWater + 20.0f, 0});
    input.setAxis(CarSettings::kThrottleAxis, 1.0f);
    run(1.0f);
    EXPECT_NEAR(pos().z, 0.0f, 1e-3f);
    EXPECT_NEAR(drive->speed(), 0.0f, 1e-3f);
}

TEST_F(Vessel, SpeedGoesTowardThrottleTimesTopSpeed) {
    struct Case {
        float throttle;
        float kmh;
    };
    for (Case c : {Case{1.0f, 36.0f}, Case{0.5f, 18.0f}, Case{0.1f, 3.6f}, Case{-0.5f, -18.0f}, Case{1.5f, 36.0f}}) {
        SCOPED_TRACE(c.throttle);
        // One boat serves all the cases, so place and speed are reset; otherwise the sign of z
        // below would depend on the case before.
        hull->transform().setPosition({0, kWater, 0});
        body->setVelocity({0, 0, 0});
        input.setAxis(CarSettings::kThrottleAxis, c.throttle);
        run(0.5f);
        // Under way, but 5 m/s² takes a while to get there.
        if (c.kmh > 10.0f) {
            // Half a second at 5 m/s² gives 2.5 m/s, or 9 km/h, below both 17 and 35. The 3.6 km/h
            // case is left out because it is reached in 0.2 s, and the reverse case because its
            // speed is negative.
            EXPECT_LT(drive->speed(), c.kmh - 1.0f);
        }
        run(4.0f);
        EXPECT_NEAR(drive->speed(), c.kmh, 0.05f);
        EXPECT_NEAR(pos().x, 0.0f, 1e-3f);
        EXPECT_EQ(pos().z > 0.0f, c.kmh > 0.0f);
        EXPECT_FLOAT_EQ(pos().y, kWater);
    }
}

TEST_F(Vessel, SteeringTurnsTheBowAtTheTurnRate) {
    for (float steer : {1.0f, -1.0f}) {
        SCOPED_TRACE(steer);
        // Back to facing +z, so that the second turn is also measured from 0. The speed carries
        // over from the first pass.
        hull->transform().setRotation(eng::Quat(1, 0, 0, 0));
        input.setAxis(CarSettings::kThrottleAxis, 0.5f);
        input.setAxis(CarSettings::kSteerAxis, steer);
        run(1.0f);
        EXPECT_NEAR(heading(), steer * 45.0f, 1.5f);  // right turns take the bow toward +x
        input.setAxis(CarSettings::kSteerAxis, 0.0f);
        const float held = heading();
        // With the steering released the bow must hold its heading, not swing on.
        run(0.5f);
        EXPECT_NEAR(heading(), held, 0.5f);
    }
}

// Facing +x makes world z the sideways direction. Pitch and roll are gone within 0.1 s while the
// heading of 90 is kept; the 6 m/s of drift is given longer to fade.
TEST_F(Vessel, SidewaysDriftDiesAwayAndTheHullIsKeptLevel) {
    hull->transform().setLocalEulerAngles({15, 90, -10});  // heading +x, tilted
    body->setVelocity({0, 0, 6});                           // drifting sideways
    run(0.1f);
    EXPECT_NEAR(hull->transform().up().y, 1.0f, 1e-5f);
    EXPECT_NEAR(heading(), 90.0f, 0.5f);
    run(3.0f);
    EXPECT_NEAR(body->velocity().z, 0.0f, 0.05f);
}

TEST_F(Vessel, KinematicOrSwitchedOffItIsNotDriven) {
    input.setAxis(CarSettings::kThrottleAxis, 1.0f);
    input.setAxis(CarSettings::kSteerAxis, 1.0f);
    body->isKinematic = true;
    run(1.0f);
    EXPECT_EQ(pos(), Vec3(0, kWater, 0));
    // A kinematic body counts as not afloat even though it sits exactly at the water level.
    EXPECT_FALSE(drive->afloat());

    body->isKinematic = false;
    run(3.0f);
    EXPECT_GT(drive->speed(), 30.0f);
    // The throttle axis is still at 1, so the boat can only come to rest if the drive ignores it.
    // Floating goes on without input.
    drive->inputEnabled = false;
    run(8.0f);
    EXPECT_NEAR(drive->speed(), 0.0f, 0.05f);
    EXPECT_FLOAT_EQ(pos().y, kWater);
}

TEST_F(Vessel, ReadsItsOwnAxes) {
    drive->throttleAxis = "ShipThrottle";
    input.setAxis(CarSettings::kThrottleAxis, 1.0f);
    run(1.0f);
    // The usual throttle axis is fully open here, yet it has no effect once the drive reads
    // another name.
    EXPECT_NEAR(drive->speed(), 0.0f, 1e-3f);
    input.setAxis("ShipThrottle", 1.0f);
    run(1.0f);
    EXPECT_GT(drive->speed(), 10.0f);
}

// With no rigid body on the object the drive leaves the transform exactly where it was and reports
// a speed of 0.
TEST_F(Vessel, WithoutABodyNothingHappens) {
    eng::GameObject* raft = w->createObject("Raft");
    raft->transform().setPosition({5, 10, 0});
    auto* d = raft->addComponent<eng::VesselDrive>();
    input.setAxis(CarSettings::kThrottleAxis, 1.0f);
    run(0.5f);
    EXPECT_EQ(raft->transform().position(), Vec3(5, 10, 0));
    EXPECT_EQ(d->speed(), 0.0f);
}

// ---------------------------------------------------------------- the lever

struct Lever : ::testing::Test {
    std::unique_ptr<eng::World> w = test::makeWorld();
    eng::Input& input = w->service<eng::Input>();
    // The slider below is added to this object, so the order of these members matters too.
    eng::GameObject* g = w->createObject("Throttle");
    eng::Slider* slider = g->addComponent<eng::Slider>();
    float axis() const { return input.getAxis(CarSettings::kThrottleAxis); }
};

// The axis follows value times scale: 0.2 at scale -1 gives -0.2. Disabling sets the axis to 0 and
// ignores later moves of the slider; enabling again picks up the current value, here the 0.9 set
// in between.
TEST_F(Lever, TheSliderValueDrivesTheAxis) {
    slider->setValue(0.4f);
    auto* lever = g->addComponent<eng::AxisSlider>();
    EXPECT_FLOAT_EQ(axis(), 0.4f);  // taken over when it comes in
    slider->setValue(0.7f);         // code moves it as the player would
    EXPECT_FLOAT_EQ(axis(), 0.7f);
    lever->scale = -1.0f;
    slider->setValue(0.2f);
    EXPECT_FLOAT_EQ(axis(), -0.2f);
    lever->setEnabled(false);
    EXPECT_FLOAT_EQ(axis(), 0.0f);
    slider->setValue(0.9f);
    EXPECT_FLOAT_EQ(axis(), 0.0f);
    lever->scale = 1.0f;
    lever->setEnabled(true);
    EXPECT_FLOAT_EQ(axis(), 0.9f);
}

TEST_F(Lever, AHandlerThatKeepsTheLeverInRangeHasTheLastWord) {
    // Bound ahead of the axis, as a scene binding is: it pulls a high value back.
    slider->onValueChanged.addListener([this](float v) {
        // Calling setValue inside its own notification ends after one round, since 0.75 is not
        // above 0.75. The outer notification began with 0.9, so the axis must not be left with
        // that older number.
        if (v > 0.75f) slider->setValue(0.75f);
    });
    g->addComponent<eng::AxisSlider>();
    slider->setValue(0.9f);
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    EXPECT_FLOAT_EQ(axis(), 0.75f);
}

TEST_F(Lever, WithoutASliderItDoesNothing) {
    eng::GameObject* bare = w->createObject("Bare");
    input.setAxis(CarSettings::kThrottleAxis, 0.3f);
    auto* lever = bare->addComponent<eng::AxisSlider>();
    EXPECT_FLOAT_EQ(axis(), 0.3f);
    w->frame(kStep);
    // Differs from a lever with a slider, which sets the axis to 0 when disabled. Here the 0.3
    // written by someone else has to survive.
    lever->setEnabled(false);  // it never held the axis, so it leaves it alone
    EXPECT_FLOAT_EQ(axis(), 0.3f);
}

}  // namespace
