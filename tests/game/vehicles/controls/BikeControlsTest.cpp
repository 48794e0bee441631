// The five on-screen bike buttons, the bicycle's pedal spin and the pedal holders.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "engine/packages/CarRig.h"
#include "engine/packages/vehicles/BikeController.h"
#include "engine/ui/Pointers.h"
#include "game/effects/LoopRotate_X.h"
#include "game/state/GameManager.h"
#include "game/vehicles/controls/Controller_bike_pim.h"
#include "game/vehicles/controls/bicycle_p_control.h"
#include "game/vehicles/controls/padelpos.h"
#include "game/vehicles/controls/pedal_straight.h"
#include "support/TestWorld.h"

namespace {

constexpr float kFrame = 1.0f / 64.0f;
const char* const kButtons[] = {"Forward", "Shift", "Backward", "Left", "Right"};

// Five buttons drive the same two bikes, so a test can press one button and expect the same values
// on both controllers.
struct BikeButtons : ::testing::Test {
    std::unique_ptr<eng::World> w;
    eng::BikeController* bikes[2] = {};

    void SetUp() override {
        // The game manager outlives a single world, so it is reset before the world is built and
        // again after the world is gone. That keeps state from passing between tests.
        game::GameManager::ResetForTests();
        w = test::makeWorld();
        eng::GameObject* a = w->createObject("Motorbike");
        eng::GameObject* b = w->createObject("Bicycle");
        bikes[0] = a->addComponent<eng::BikeController>();
        bikes[1] = b->addComponent<eng::BikeController>();
        // The five components are set up alike. Only the name of the object differs, and it
        // decides which control a button works.
        for (const char* name : kButtons) {
            auto* c = w->createObject(name)->addComponent<game::Controller_bike_pim>();
            c->PLAYER = a;
            c->PLAYER1 = b;
        }
        frame();
    }
    void TearDown() override {
        w.reset();
        game::GameManager::ResetForTests();
    }
    void frame() { w->frame(kFrame); }
    void step(float seconds) { test::run(*w, seconds, kFrame); }
    game::Controller_bike_pim& button(const char* name) {
        return *w->findIncludingInactive(name)->getComponent<game::Controller_bike_pim>();
    }
    // The press takes effect in the next frame's pointer step, so a frame has to run before the
    // button reacts. The same goes for a release.
    void press(const char* name) { w->service<eng::Pointers>().press(w->find(name)); }
    void release() { w->service<eng::Pointers>().release(); }
};

TEST_F(BikeButtons, AHeldButtonRisesAtFiveASecondAndFallsBackTheSameWay) {
    press("Forward");
    // Each frame adds 5/64 = 0.078125. Twelve frames give 0.9375 and the thirteenth would pass 1,
    // so the last few rounds check the cap.
    for (int n = 1; n <= 16; ++n) {
        frame();
        // The press arrives in the pointer step, before the frame's update.
        EXPECT_NEAR(button("Forward").input, std::min(1.0f, 5.0f * kFrame * static_cast<float>(n)), 1e-5f) << n;
        for (auto* b : bikes) EXPECT_EQ(b->forwardThrottle, button("Forward").input);
    }
    EXPECT_TRUE(button("Forward").pressing);
    release();
    step(0.1f);
    EXPECT_FALSE(button("Forward").pressing);
    // A tenth of a second at five a second takes off 0.5. It is not a whole number of frames,
    // hence the tolerance of one frame's change.
    EXPECT_NEAR(button("Forward").input, 0.5f, 5.0f * kFrame);
    step(0.2f);
    EXPECT_EQ(button("Forward").input, 0.0f);
    for (auto* b : bikes) EXPECT_EQ(b->forwardThrottle, 0.0f);
}

TEST_F(BikeButtons, WhatEachButtonWritesOnBothBikes) {
    struct Case {
        const char* button;
        float input;
        std::optional<float> forward, backward, steering;  // empty: as it was
        std::optional<bool> boost;
    };
    // Steering is zero in the rows of the other three buttons as well, because any button
    // straightens the bikes when both steering inputs are low. Backward clears the forward
    // throttle only while its own input is above zero. Boost needs more than 0.3, and a steering
    // input of exactly 0.2 is still in the band that writes nothing.
    const Case cases[] = {
        {"Forward", 0.6f, 0.6f, {}, 0.0f, {}},
        {"Shift", 0.3f, {}, {}, 0.0f, false},
        {"Shift", 0.31f, {}, {}, 0.0f, true},
        {"Backward", 0.5f, 0.0f, -0.5f, 0.0f, {}},
        {"Backward", 0.0f, {}, 0.0f, 0.0f, {}},
        {"Left", 0.5f, {}, {}, -0.5f, {}},
        {"Left", 0.15f, {}, {}, {}, {}},  // held between 0.1 and 0.2
        {"Left", 0.05f, {}, {}, 0.0f, {}},
        {"Right", 0.9f, {}, {}, 0.9f, {}},
        {"Right", 0.2f, {}, {}, {}, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.button << " at " << k.input);
        // Only this button works; the steering buttons are still read for straightening.
        for (const char* name : kButtons) {
            button(name).setEnabled(std::string(name) == k.button);
            button(name).input = 0.0f;
            button(name).sensitivity = 0.0f;  // the value stays where the case puts it
        }
        button(k.button).input = k.input;
        // The starting values differ from what the buttons write, so a field left alone can be
        // told from one written. Boost starts as the opposite of the expected value, which means a
        // pass needs a real write.
        for (auto* b : bikes) {
            b->forwardThrottle = 0.7f;
            b->backwardThrottle = -0.4f;
            b->steering = 0.35f;
            b->boost = !k.boost.value_or(false);
        }
        frame();
        for (auto* b : bikes) {
            EXPECT_FLOAT_EQ(b->forwardThrottle, k.forward.value_or(0.7f));
            EXPECT_FLOAT_EQ(b->backwardThrottle, k.backward.value_or(-0.4f));
            EXPECT_FLOAT_EQ(b->steering, k.steering.value_or(0.35f));
            if (k.boost) {
                EXPECT_EQ(b->boost, *k.boost);
            }
        }
    }
}

// Steering copies the falling input while it is above 0.2, keeps its last value down to 0.1, and
// then goes to zero. With steps of 0.078125 the input passes 0.21875 (followed), 0.140625 (held)
// and 0.0625 (straightened).
TEST_F(BikeButtons, SteeringFollowsTheReleaseHoldsAndThenStraightens) {
    press("Left");
    step(0.3f);
    for (auto* b : bikes) EXPECT_FLOAT_EQ(b->steering, -1.0f);
    release();
    frame();  // the release arrives
    // A negative straightAt means the steering has not reached zero yet; the loop stops at the
    // first frame where it has, or after 0.4 s.
    float t = 0.0f, straightAt = -1.0f, held = 0.0f;
    while (t < 0.4f && straightAt < 0.0f) {
        frame();
        t += kFrame;
        const float in = button("Left").input;
        const float s = bikes[0]->steering;
        if (s == 0.0f) {
            straightAt = t;
            EXPECT_LT(in, 0.1f);
        } else if (in > 0.2f) {
            EXPECT_FLOAT_EQ(s, -in);
        } else {
            held = s;  // between 0.1 and 0.2 the last value stays
            EXPECT_LE(s, -0.2f);
        }
    }
    // A value other than zero proves that the loop really passed through the holding band.
    EXPECT_NE(held, 0.0f);
    // The last value followed lies above 0.2 by no more than one frame's change, which bounds how
    // far the held steering can be from zero.
    EXPECT_GE(held, -0.21f - 5.0f * kFrame);
    // Falling from 1 to 0.1 at five a second takes 0.9 / 5 = 0.18 s.
    EXPECT_NEAR(straightAt, 0.18f, 2 * kFrame);
    EXPECT_EQ(bikes[1]->steering, 0.0f);
}

TEST_F(BikeButtons, AMissingOrInactiveSteeringButtonReadsZero) {
    for (bool destroy : {true, false}) {
        SCOPED_TRACE(destroy ? "missing Right" : "inactive Right");
        // Rebuilds the world by hand, so the second pass again has a Right button that is present
        // and active.
        TearDown();
        SetUp();
        eng::GameObject* right = w->find("Right");
        if (destroy) w->destroy(right);
        else right->setActive(false);
        press("Left");
        step(0.3f);
        release();
        // Longer than the 0.18 s the input needs to drop below 0.1, so the bikes must be straight
        // by now even though the other steering button cannot be read.
        step(0.3f);
        for (auto* b : bikes) EXPECT_EQ(b->steering, 0.0f);
    }
}

TEST_F(BikeButtons, ABikeWithoutThePackageIsSkipped) {
    // One slot holds an object without a controller and the other is empty. The button's own input
    // must still rise to 1, as it does not depend on having a bike to drive.
    button("Forward").PLAYER1 = w->createObject("Prop");
    button("Forward").PLAYER = nullptr;
    press("Forward");
    step(0.3f);
    EXPECT_EQ(bikes[0]->forwardThrottle, 0.0f);
    EXPECT_EQ(button("Forward").input, 1.0f);
}

// ------------------------------------------------------------ pedals

TEST(BicyclePedals, TheCrankSpinsWithTheBicyclesSpeed) {
    game::GameManager::ResetForTests();
    auto w = test::makeWorld();
    rig::ground(*w);
    rig::Bike bike = rig::bike(*w, {0, 0, 0});
    eng::GameObject* crank = w->createObject("Crank", bike.root);
    bike.root->addComponent<game::bicycle_p_control>()->pedal = crank;
    test::run(*w, 0.1f, 0.02f);
    auto* spin = crank->getComponent<game::LoopRotate_X>();
    ASSERT_NE(spin, nullptr);
    // The test adds no spin itself: the pedal script puts it on the crank, and must do so once
    // rather than on every update.
    EXPECT_EQ(crank->getComponents<game::LoopRotate_X>().size(), 1u);
    bike.controller->forwardThrottle = 1.0f;
    test::run(*w, 1.0f, 0.02f);
    // Makes sure the bike is really moving; otherwise the comparison below could pass with two
    // zeros.
    EXPECT_GT(bike.controller->speed(), 10.0f);
    EXPECT_FLOAT_EQ(spin->speed, bike.controller->speed());

    // Without the bike package the spin is left as it was.
    w->destroy(bike.controller);
    // Lets the removal take effect before the marker value is written, so that a last update
    // cannot replace the 7.
    test::run(*w, 0.1f, 0.02f);
    spin->speed = 7.0f;
    test::run(*w, 0.1f, 0.02f);
    EXPECT_EQ(spin->speed, 7.0f);
    w.reset();
    game::GameManager::ResetForTests();
}

TEST(BicyclePedals, NoCrankNoSpin) {
    auto w = test::makeWorld();
    eng::GameObject* g = w->createObject("Bicycle");
    g->addComponent<eng::BikeController>();
    g->addComponent<game::bicycle_p_control>();
    test::run(*w, 0.2f, 0.02f);
    // Searches the whole world, so a spin placed on some other object would be noticed too.
    EXPECT_EQ(w->findObjectOfType<game::LoopRotate_X>(), nullptr);
}

TEST(BicyclePedals, APedalTakesItsPlaceOnTheCrank) {
    auto w = test::makeWorld();
    eng::GameObject* pedal = w->createObject("Pedal");
    // Starts away from the expected place on all three axes, which shows that the position is set
    // and not added to.
    pedal->transform().setLocalPosition({1, 2, 3});
    pedal->addComponent<game::padelpos>();
    w->frame(kFrame);
    const eng::Vec3 p = pedal->transform().localPosition();
    EXPECT_FLOAT_EQ(p.x, 0.0082f);
    EXPECT_FLOAT_EQ(p.y, -0.154f);
    EXPECT_FLOAT_EQ(p.z, 0.71f);
}

TEST(BicyclePedals, APedalIsHeldNearlyLevelEveryFifthFrame) {
    auto w = test::makeWorld();
    eng::GameObject* crank = w->createObject("Crank");
    eng::GameObject* pedal = w->createObject("Pedal", crank);
    pedal->addComponent<game::pedal_straight>();
    // The tilted crank makes the pedal's world and local rotations differ, so the checks below can
    // tell which of them is held.
    crank->transform().setEulerAngles({40, 0, 0});
    // The pedal is turned afresh before each frame. Frames 5 and 10 must bring it back to level,
    // and the others must leave it as it was set.
    for (int n = 1; n <= 10; ++n) {
        pedal->transform().setLocalEulerAngles({0, 0, 0});
        pedal->transform().setLocalEulerAngles({static_cast<float>(20 * n), 10, 0});
        const eng::Quat before = pedal->transform().rotation();
        const eng::Quat local = pedal->transform().localRotation();
        w->frame(kFrame);
        const eng::Quat now = pedal->transform().rotation();
        if (n % 5 != 0) {
            // A quaternion and its negative are the same rotation, so only the size of the dot
            // product counts.
            EXPECT_NEAR(std::abs(glm::dot(now, before)), 1.0f, 1e-6f) << n;
            continue;
        }
        // The x and y parts of the local quaternion are used directly as degrees. They lie between
        // -1 and 1, so they tilt the pedal very little: at n = 5, with 100 degrees about x, the x
        // part is about 0.76.
        const eng::Quat want = eng::eulerToQuat({local.x, local.y, -178.826f});
        EXPECT_NEAR(std::abs(glm::dot(now, want)), 1.0f, 1e-5f) << n;
        // Within about a degree of the fixed orientation.
        const eng::Quat fixed = eng::eulerToQuat({0, 0, -178.826f});
        // Twice the arc cosine of the dot product is the angle between two rotations. The cap at 1
        // keeps rounding from pushing the argument out of range and giving NaN.
        EXPECT_LT(glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(now, fixed))))), 1.5f) << n;
    }
}

}  // namespace
