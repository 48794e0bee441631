/*
 * Checks the camera that follows a car and the on-screen controls that feed the driving axes. The
 * camera tests move or activate a bare object standing in for the car, run frames and compare the
 * camera's position with offsets worked out by hand. The control tests press, drag and release
 * numbered pointers, step the world and read the resulting axis from Input, the same service a car
 * is driven through.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/packages/vehicles/CarCamera.h"
#include "engine/packages/vehicles/DriveControls.h"
#include "engine/ui/Pointers.h"
#include "support/TestWorld.h"

using eng::CarCamera;
using eng::CarSettings;
using eng::Vec3;

namespace {

void expectNear(const Vec3& a, const Vec3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

struct CameraFixture : ::testing::Test {
    std::unique_ptr<eng::World> w = test::makeWorld();
    CarCamera* cam = nullptr;
    eng::GameObject* car = nullptr;

    void SetUp() override {
        cam = w->createObject("CarCamera")->addComponent<CarCamera>();
        cam->distance = 6.0f;
        cam->height = 2.0f;
        // Starts inactive, so a test decides when the camera gets to see its target.
        car = w->createObject("Car", nullptr, false);
        car->transform().setPosition({100, 0, 50});
        car->transform().setEulerAngles({0, 90, 0});  // heading +x
    }
    Vec3 camPos() const { return cam->transform()->position(); }
};

TEST_F(CameraFixture, TargetSetWhileInactiveIsPickedUpWithoutASweep) {
    cam->target = car;
    test::frames(*w, 3);
    // An inactive target is not followed: the camera is still where it was created.
    expectNear(camPos(), {0, 0, 0});
    car->setActive(true);
    w->frame(test::kDt);
    expectNear(camPos(), {94, 2, 50});  // 6 behind, 2 up, at once
    EXPECT_GT(cam->transform()->forward().x, 0.9f);
    // Then it catches up smoothly as the car moves on.
    car->transform().setPosition({110, 0, 50});
    w->frame(test::kDt);
    // The goal is now 110 - 6 = 104. After one frame the camera must have left 94 without having
    // arrived.
    EXPECT_GT(camPos().x, 94.0f);
    EXPECT_LT(camPos().x, 104.0f);
    test::run(*w, 3.0f);
    expectNear(camPos(), {104, 2, 50}, 0.01f);
    cam->distance = 4.5f;  // a new third-person distance
    test::run(*w, 3.0f);
    expectNear(camPos(), {105.5f, 2, 50}, 0.01f);
}

TEST_F(CameraFixture, ChangeViewCyclesAndDisabledCameraStays) {
    car->setActive(true);
    cam->target = car;
    w->frame(test::kDt);
    // Called by name here and directly below, so both ways of switching are covered.
    cam->call("changeView");
    w->frame(test::kDt);
    EXPECT_EQ(cam->view(), CarCamera::Inside);
    expectNear(camPos(), car->transform().transformPoint(cam->insideOffset));
    cam->changeView();
    w->frame(test::kDt);
    EXPECT_EQ(cam->view(), CarCamera::Overhead);
    // Straight above the car, 24 up, whatever its heading.
    expectNear(camPos(), {100, 24, 50});
    EXPECT_NEAR(cam->transform()->forward().y, -1.0f, 1e-4f);
    cam->changeView();
    w->frame(test::kDt);
    EXPECT_EQ(cam->view(), CarCamera::ThirdPerson);
    // A change of view jumps: one frame brings the camera from overhead to its full third-person
    // place.
    expectNear(camPos(), {94, 2, 50});
    cam->setEnabled(false);
    car->transform().setPosition({0, 0, 0});
    test::frames(*w, 10);
    expectNear(camPos(), {94, 2, 50});
}

struct ControlsFixture : ::testing::Test {
    std::unique_ptr<eng::World> w = test::makeWorld();
    eng::Pointers& pointers = w->service<eng::Pointers>();
    eng::Input& input = w->service<eng::Input>();

    eng::AxisButton* button(const char* name, const char* axis, float value) {
        auto* b = w->createObject(name)->addComponent<eng::AxisButton>();
        b->axis = axis;
        b->value = value;
        return b;
    }
    float axis(const char* name) const { return input.getAxis(name); }
    void step() { w->frame(test::kDt); }
};

TEST_F(ControlsFixture, SteeringButtonsShareTheirAxis) {
    auto* left = button("Left", CarSettings::kSteerAxis, -1.0f);
    auto* right = button("Right", CarSettings::kSteerAxis, 1.0f);
    auto* gas = button("Gas", CarSettings::kThrottleAxis, 1.0f);
    step();
    // The last argument is the pointer's id; separate ids let several buttons be held at once.
    pointers.press(left->gameObject(), 1);
    step();
    EXPECT_EQ(axis(CarSettings::kSteerAxis), -1.0f);
    pointers.press(right->gameObject(), 2);
    pointers.press(gas->gameObject(), 3);
    step();
    // Left and right are both held, and -1 and 1 cancel out.
    EXPECT_EQ(axis(CarSettings::kSteerAxis), 0.0f);
    EXPECT_EQ(axis(CarSettings::kThrottleAxis), 1.0f);
    pointers.release(1);
    step();
    EXPECT_EQ(axis(CarSettings::kSteerAxis), 1.0f);
    right->gameObject()->setActive(false);  // hidden with its control set while held
    // Read without a step in between: hiding a held button has to take its value off the axis at
    // once, and must leave the gas alone.
    EXPECT_EQ(axis(CarSettings::kSteerAxis), 0.0f);
    EXPECT_EQ(axis(CarSettings::kThrottleAxis), 1.0f);
}

TEST_F(ControlsFixture, WheelTurnsWithASidewaysDragAndComesBack) {
    auto* wheel = w->createObject("Wheel")->addComponent<eng::SteeringWheel>();
    wheel->dragForFullLock = 150.0f;
    wheel->maxAngle = 180.0f;
    wheel->returnSpeed = 2.0f;
    step();
    pointers.press(wheel->gameObject(), 0, {400, 100});
    // 75 of the 150 for full lock gives 0.5, and the 40 of vertical movement do not count. The
    // picture turns by 0.5 * 180 degrees, with a negative angle for right.
    pointers.moveTo({475, 140}, 0);
    step();
    EXPECT_FLOAT_EQ(axis(CarSettings::kWheelAxis), 0.5f);
    EXPECT_NEAR(wheel->transform()->localEulerAngles().z, -90.0f, 1e-3f);
    pointers.moveTo({100, 100}, 0);  // far past full left lock
    step();
    EXPECT_FLOAT_EQ(axis(CarSettings::kWheelAxis), -1.0f);
    pointers.release(0);
    // At 2 per second, 0.25 s takes 0.5 off the full lock, from -1 to -0.5.
    test::run(*w, 0.25f, 0.025f);
    EXPECT_NEAR(axis(CarSettings::kWheelAxis), -0.5f, 1e-4f);
    // Time enough to travel 1.0 with just 0.5 left, so the wheel has to stop at exactly 0 and not
    // swing past it.
    test::run(*w, 0.5f, 0.025f);
    EXPECT_EQ(axis(CarSettings::kWheelAxis), 0.0f);
}

}  // namespace
