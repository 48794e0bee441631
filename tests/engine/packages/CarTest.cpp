/*
 * Drives the rig's car through the Input service and checks what its controller and body do. A
 * test sets named axes, which hold their value until set again, then runs the world in steps of
 * 0.02 s and reads speed, inputs or position. The fixture first lets the car settle on its
 * springs, so heights taken at the start of a test are rest heights. CarAtRest builds a new world
 * per row because it varies the mass and the springs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "CarRig.h"
#include "engine/input/Input.h"
#include "engine/packages/vehicles/CarSettings.h"
#include "support/TestWorld.h"

using eng::CarSettings;
using eng::Vec3;

namespace {

struct CarFixture : ::testing::Test {
    std::unique_ptr<eng::World> w = test::makeWorld();
    // Bound from *w, so it has to be declared after w: members are initialised in the order of
    // their declaration.
    eng::Input& input = w->service<eng::Input>();
    rig::Car car;

    void SetUp() override {
        rig::ground(*w);
        car = rig::car(*w, {0, 0, 0});
        run(0.5f);  // settle on the springs
    }
    void run(float seconds) { test::run(*w, seconds, 0.02f); }
    Vec3 pos() const { return car.root->transform().position(); }
};

TEST_F(CarFixture, StandsOnItsWheels) {
    const float y = pos().y;
    run(1.0f);
    EXPECT_NEAR(pos().y, y, 0.01f);
    EXPECT_GT(y, 0.1f);  // the springs hold the body up, off the ground
    EXPECT_LT(car.controller->speed(), 0.5f);
    // The wheel models sit on the ground.
    EXPECT_NEAR(car.controller->frontWheels.at(0)->transform().position().y, rig::kWheelRadius, 0.05f);
}

TEST_F(CarFixture, SpeedRisesWithThrottleAndFallsWithTheBrake) {
    input.setAxis(CarSettings::kThrottleAxis, 1.0f);
    run(1.0f);
    const float after1 = car.controller->speed();
    run(1.0f);
    const float after2 = car.controller->speed();
    EXPECT_GT(after1, 5.0f);
    EXPECT_GT(after2, after1 + 5.0f);
    // On a straight run forward the signed speed and the plain speed agree; they part once the car
    // backs up.
    EXPECT_NEAR(car.controller->forwardSpeed(), after2, 0.5f);
    EXPECT_GT(pos().z, 3.0f);
    EXPECT_NEAR(pos().x, 0.0f, 0.05f);
    // The throttle axis would stay at 1 by itself, so it is let go before the brake is applied.
    input.setAxis(CarSettings::kThrottleAxis, 0.0f);
    input.setAxis(CarSettings::kBrakeAxis, 1.0f);
    run(0.5f);
    EXPECT_LT(car.controller->speed(), after2 - 10.0f);
    run(3.0f);  // held, the brake then backs the car up
    EXPECT_LT(car.controller->forwardSpeed(), -1.0f);
}

TEST_F(CarFixture, KeepsToItsTopSpeed) {
    car.controller->maxSpeed = 30.0f;
    input.setAxis(CarSettings::kThrottleAxis, 1.0f);
    run(8.0f);
    EXPECT_NEAR(car.controller->speed(), 30.0f, 2.0f);
}

TEST_F(CarFixture, KinematicCarReadsZeroAndStaysPut) {
    input.setAxis(CarSettings::kThrottleAxis, 1.0f);
    run(1.0f);
    // Without real speed here, the zero readings below would prove nothing.
    ASSERT_GT(car.controller->speed(), 5.0f);
    car.body->isKinematic = true;
    run(0.1f);
    EXPECT_EQ(car.controller->speed(), 0.0f);
    const Vec3 p = pos();
    run(1.0f);
    // Compared exactly: with the throttle still held, a kinematic car may not creep at all.
    EXPECT_EQ(pos(), p);
    EXPECT_EQ(car.controller->speed(), 0.0f);
    car.body->isKinematic = false;  // released, it drives on
    run(1.0f);
    EXPECT_GT(car.controller->speed(), 3.0f);
}

TEST_F(CarFixture, InputSwitchOffIgnoresTheDriver) {
    car.controller->inputEnabled = false;
    input.setAxis(CarSettings::kThrottleAxis, 1.0f);
    input.setAxis(CarSettings::kSteerAxis, 1.0f);
    run(1.0f);
    EXPECT_LT(car.controller->speed(), 0.5f);
    EXPECT_EQ(car.controller->throttleInput(), 0.0f);
    EXPECT_EQ(car.controller->steerInput(), 0.0f);
    // Both axes are still set, so the switch alone has to bring the driver back.
    car.controller->inputEnabled = true;
    run(1.0f);
    EXPECT_GT(car.controller->speed(), 5.0f);
}

TEST_F(CarFixture, SteeringRightTurnsRight) {
    input.setAxis(CarSettings::kThrottleAxis, 0.6f);
    input.setAxis(CarSettings::kSteerAxis, 1.0f);
    run(3.0f);
    EXPECT_GT(pos().x, 1.0f);
    EXPECT_GT(car.root->transform().forward().x, 0.3f);
}

TEST_F(CarFixture, SteeringSourceFollowsTheSettingsFlags) {
    // The three sources get values that lead to different readings, 1, -0.5 and 0.5, so the result
    // tells which one was used.
    input.setAxis(CarSettings::kSteerAxis, 1.0f);
    input.setAxis(CarSettings::kWheelAxis, -0.5f);
    input.setAcceleration({0.25f, 0.0f, -1.0f});
    struct Case {
        bool wheel, tilt;
        float steer;
    };
    const Case cases[] = {
        {false, false, 1.0f},   // the steering buttons
        {true, false, -0.5f},   // the on-screen wheel
        {false, true, 0.5f},    // tilt: 0.25 g of the 0.5 g for full lock
        {true, true, 0.5f},     // tilt wins
    };
    auto& settings = w->service<CarSettings>();
    for (const Case& c : cases) {
        settings.steerWithWheel = c.wheel;
        settings.steerByTilt = c.tilt;
        // One step is enough, so steerInput has to give the source's value without easing towards
        // it.
        run(0.02f);
        EXPECT_FLOAT_EQ(car.controller->steerInput(), c.steer) << c.wheel << c.tilt;
    }
    // The last row left tilt steering on. 2 g over the 0.5 g for full lock would be 4, which is
    // held at 1.
    input.setAcceleration({2.0f, 0.0f, -1.0f});
    run(0.02f);
    EXPECT_FLOAT_EQ(car.controller->steerInput(), 1.0f);  // full tilt is full lock, no more
}

TEST_F(CarFixture, WheelRaysPassThroughTriggers) {
    const float y = pos().y;
    auto* zone = w->createObject("Checkpoint");
    zone->transform().setPosition({0, 0.2f, 0});
    auto* box = zone->addComponent<eng::BoxCollider>();
    // Centred at 0.2 and 0.4 high, the zone fills y = 0 to 0.4 under all four wheels; rays that
    // stopped at its top would lift the car.
    box->size = {6, 0.4f, 8};
    box->isTrigger = true;
    run(1.0f);
    EXPECT_NEAR(pos().y, y, 0.01f);
}

TEST_F(CarFixture, DisablingTheCarLeavesTheBodyFree) {
    input.setAxis(CarSettings::kThrottleAxis, 1.0f);
    car.controller->setEnabled(false);
    run(1.0f);
    // Without its wheels the body rests on its box and does not drive.
    EXPECT_LT(car.controller->speed(), 0.5f);
    // The box's underside is 0.55 - 0.35 = 0.2 above the root, so a body lying on its box has its
    // root near y = -0.2.
    EXPECT_LT(pos().y, 0.2f);
    car.controller->setEnabled(true);
    run(1.5f);
    EXPECT_GT(car.controller->speed(), 5.0f);
}

TEST_F(CarFixture, DroppedCarFallsLandsAndStandsStill) {
    // Placed 10 m to the side, clear of the fixture's car, which serves as the reference height
    // below.
    rig::Car dropped = rig::car(*w, {10, 20, 0}, "Dropped");
    run(0.5f);
    EXPECT_NEAR(dropped.body->velocity().y, -9.81f * 0.5f, 0.1f);  // free fall
    // A fall of 20 m takes about 2 s, which leaves some 1.5 s of the 3.5 s for landing and
    // settling.
    run(3.0f);
    EXPECT_NEAR(dropped.root->transform().position().y, pos().y, 0.01f);  // on its wheels, as the other
    EXPECT_LT(std::fabs(dropped.body->velocity().y), 0.01f);
}

TEST(CarAtRest, ReadsNoVerticalVelocity) {
    struct Case {
        float mass, stiffness, restLength;
    };
    const Case cases[] = {{1200, 30, 0.3f}, {600, 20, 0.2f}, {3000, 60, 0.4f}, {1200, 80, 0.15f}};
    for (const Case& k : cases) {
        auto w = test::makeWorld();
        rig::ground(*w);
        rig::Car car = rig::car(*w, {0, 0, 0});
        // Changed before the first step, so the 2 s that follow settle the car with these values.
        car.body->mass = k.mass;
        car.controller->suspensionStiffness = k.stiffness;
        car.controller->suspensionRestLength = k.restLength;
        test::run(*w, 2.0f, 0.02f);
        float most = 0.0f;
        for (int i = 0; i < 50; ++i) {
            w->frame(0.02f);
            most = std::max(most, std::fabs(car.body->velocity().y));
        }
        EXPECT_LT(most, 0.01f) << k.mass << " kg, stiffness " << k.stiffness << ", rest " << k.restLength;
        EXPECT_LT(car.controller->speed(), 0.05f);
    }
}

}  // namespace
