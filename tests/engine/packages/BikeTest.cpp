#include <gtest/gtest.h>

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
    const Case cases[] = {
        {1.1f, -2.0f, 3.0f, 1.0f, -1.0f, 1.0f},
        {-0.5f, 0.5f, -1.5f, 0.0f, 0.0f, -1.0f},
        {0.68f, -0.25f, 0.3f, 0.68f, -0.25f, 0.3f},
    };
    for (const Case& k : cases) {
        c().forwardThrottle = k.forward;
        c().backwardThrottle = k.backward;
        c().steering = k.steer;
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
    EXPECT_NEAR(c().speed(), 30.0f, 2.0f);
    c().boost = false;
    c().forwardThrottle = 0.0f;
    c().backwardThrottle = -1.0f;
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

}  // namespace
