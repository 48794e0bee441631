/*
 * Drives the bike controller over flat ground in steps of 0.02 s and checks its input ranges,
 * speed, steering and rest. The tests write throttle and steering straight into the controller's
 * fields, run the world for a while and then read speed or position. BikeFixture settles its bike
 * for 0.5 s before a test body starts. The table tests below build an OwnBike per row instead, so
 * no speed or setting carries over from one row to the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "CarRig.h"
#include "support/TestWorld.h"

namespace {

struct BikeFixture : ::testing::Test {
    std::unique_ptr<eng::World> w = test::makeWorld();
    rig::Bike bike;

    void SetUp() override {
        rig::ground(*w);
        bike = rig::bike(*w, {0, 0, 0});
        run(0.5f);
    }
    void run(float seconds) { test::run(*w, seconds, 0.02f); }
    eng::BikeController& c() { return *bike.controller; }
};

TEST_F(BikeFixture, InputsBeyondTheirRangeAreClamped) {
    struct Case {
        float forward, backward, steer;
        float wantForward, wantBackward, wantSteer;
    };
    // The ranges are 0 to 1 forward, -1 to 0 backward and -1 to 1 for steering. Backward throttle
    // is negative, so +0.5 clamps to 0; the last row is in range and must come back unchanged.
    const Case cases[] = {
        {1.1f, -2.0f, 3.0f, 1.0f, -1.0f, 1.0f},
        {-0.5f, 0.5f, -1.5f, 0.0f, 0.0f, -1.0f},
        {0.68f, -0.25f, 0.3f, 0.68f, -0.25f, 0.3f},
    };
    for (const Case& k : cases) {
        c().forwardThrottle = k.forward;
        c().backwardThrottle = k.backward;
        c().steering = k.steer;
        // No frame runs between writing and reading, so the clamp has to show at once and not
        // after the next step.
        EXPECT_FLOAT_EQ(c().forwardThrottle, k.wantForward);
        EXPECT_FLOAT_EQ(c().backwardThrottle, k.wantBackward);
        EXPECT_FLOAT_EQ(c().steering, k.wantSteer);
    }
}

TEST_F(BikeFixture, StaysUprightAndSpeedsUpWithThrottleToItsLimit) {
    c().enginePower = 30.0f;
    c().maxForwardSpeed = 40.0f;
    c().forwardThrottle = 1.1f;  // drives as 1
    run(1.0f);
    EXPECT_NEAR(c().speed(), 30.0f, 4.0f);  // 30 km/h per second
    run(4.0f);
    EXPECT_NEAR(c().speed(), 40.0f, 2.0f);
    // 40 km/h is 11.1 m/s: about 7 m while gaining speed and 41 m at the limit, so 30 leaves a
    // wide margin.
    EXPECT_GT(bike.root->transform().position().z, 30.0f);
    EXPECT_GT(bike.root->transform().up().y, 0.99f);
}

TEST_F(BikeFixture, BoostRaisesTheLimitAndBackwardThrottleReverses) {
    c().maxForwardSpeed = 20.0f;
    c().forwardThrottle = 1.0f;
    run(3.0f);
    EXPECT_NEAR(c().speed(), 20.0f, 2.0f);
    c().boost = true;
    run(3.0f);
    // 20 km/h times a boost factor of 1.5.
    EXPECT_NEAR(c().speed(), 30.0f, 2.0f);
    c().boost = false;
    c().forwardThrottle = 0.0f;
    c().backwardThrottle = -1.0f;
    // Long enough to lose the 30 km/h first and then gain speed in reverse.
    run(6.0f);
    EXPECT_LT(c().forwardSpeed(), -5.0f);
    EXPECT_GE(c().forwardSpeed(), -c().maxBackwardSpeed - 1.0f);
}

TEST_F(BikeFixture, SteersRightAndReadsZeroWhenKinematic) {
    c().forwardThrottle = 0.5f;
    c().steering = 0.5f;
    run(3.0f);
    EXPECT_GT(bike.root->transform().position().x, 1.0f);
    bike.body->isKinematic = true;
    run(0.1f);
    EXPECT_EQ(c().speed(), 0.0f);
}

// Each case on a bike of its own, settled on flat ground.
struct OwnBike {
    std::unique_ptr<eng::World> w = test::makeWorld();
    rig::Bike bike;
    explicit OwnBike(float mass = 200.0f, float stiffness = 30.0f) {
        rig::ground(*w);
        bike = rig::bike(*w, {0, 0, 0});
        bike.body->mass = mass;
        // Mass and stiffness are set before the first step, so the run below settles the bike with
        // them.
        bike.controller->suspensionStiffness = stiffness;
        run(1.0f);
    }
    void run(float seconds) { test::run(*w, seconds, 0.02f); }
};

TEST(BikePower, FullThrottleGainsThePowerSettingEachSecondUpToTheLimit) {
    struct Case {
        float power;  // km/h per second
        bool boost;
    };
    const Case cases[] = {{10, false}, {10, true}, {30, false}, {30, true}, {60, false}, {60, true}};
    for (const Case& k : cases) {
        OwnBike b;
        eng::BikeController& c = *b.bike.controller;
        c.enginePower = k.power;
        c.boost = k.boost;
        // At 1 s the bike must still be gaining speed, or the gain could not be measured. Boost
        // scales gain and limit alike: power 10 gives 10 of 15 km/h, boosted by 1.5 it gives 15 of
        // 22.5.
        c.maxForwardSpeed = 1.5f * k.power;  // reached after 1.5 s
        c.forwardThrottle = 1.0f;
        const float gain = k.power * (k.boost ? c.boostFactor : 1.0f);
        const float limit = c.maxForwardSpeed * (k.boost ? c.boostFactor : 1.0f);
        b.run(1.0f);
        EXPECT_NEAR(c.speed(), gain, 0.04f * gain) << k.power << " boost " << k.boost;
        float fastest = 0.0f;
        // Sampling every step for 2 s catches a brief overshoot that a single reading at the end
        // would miss.
        for (int i = 0; i < 100; ++i) {
            b.run(0.02f);
            fastest = std::max(fastest, c.forwardSpeed());
        }
        EXPECT_LT(fastest, limit * 1.01f) << k.power << " boost " << k.boost;
        EXPECT_GT(c.forwardSpeed(), limit * 0.97f) << k.power << " boost " << k.boost;
    }
}

TEST(BikeAtRest, ReadsNoVerticalVelocity) {
    struct Case {
        float mass, stiffness;
    };
    const Case cases[] = {{200, 30}, {80, 20}, {400, 60}};
    for (const Case& k : cases) {
        OwnBike b(k.mass, k.stiffness);
        float most = 0.0f;
        for (int i = 0; i < 50; ++i) {
            b.run(0.02f);
            // The peak of the absolute value shows a jitter that would average out to zero.
            most = std::max(most, std::fabs(b.bike.body->velocity().y));
        }
        EXPECT_LT(most, 0.01f) << k.mass << " kg, stiffness " << k.stiffness;
    }
}

}  // namespace
