#include <gtest/gtest.h>

#include "CarRig.h"
#include "engine/packages/path/SplinePath.h"
#include "engine/packages/vehicles/AiCarController.h"
#include "engine/packages/vehicles/AiCarDriver.h"
#include "support/TestWorld.h"

using eng::Vec3;

namespace {

struct AiCarFixture : ::testing::Test {
    std::unique_ptr<eng::World> w = test::makeWorld();
    eng::GameObject* car = nullptr;
    eng::AiCarController* controller = nullptr;
    eng::AiCarDriver* driver = nullptr;
    eng::SplinePath* route = nullptr;

    void SetUp() override {
        rig::ground(*w);
        car = w->createObject("AiCar");
        car->transform().setPosition({0, 0.01f, 0});
        car->addComponent<eng::Rigidbody>()->mass = 1000.0f;
        auto* box = car->addComponent<eng::BoxCollider>();
        box->size = {1.8f, 1.2f, 4.0f};
        box->center = {0, 0.6f, 0};
        controller = car->addComponent<eng::AiCarController>();
        route = w->createObject("Route")->addComponent<eng::SplinePath>();
        route->points = {{0, 0, 40}, {40, 0, 40}, {40, 0, 0}, {0, 0, 0}};
    }
    void run(float seconds) { test::run(*w, seconds, 0.02f); }
    Vec3 pos() const { return car->transform().position(); }
};

TEST_F(AiCarFixture, ThrottleDrivesToItsShareOfTopSpeedAndZeroStops) {
    controller->maxSpeed = 36.0f;  // 10 m/s
    controller->throttle = 0.5f;
    run(4.0f);
    EXPECT_NEAR(controller->speed(), 18.0f, 0.5f);
    EXPECT_GT(pos().z, 10.0f);
    controller->throttle = 0.0f;
    run(3.0f);
    EXPECT_LT(controller->speed(), 0.5f);
}

TEST_F(AiCarFixture, DriverFollowsTheWaypointsInTurn) {
    driver = car->addComponent<eng::AiCarDriver>();
    driver->path = route;
    driver->loop = false;
    std::vector<int> order;
    float nearest[4] = {1e9f, 1e9f, 1e9f, 1e9f};
    for (int i = 0; i < 3000 && !driver->finished(); ++i) {
        w->frame(0.02f);
        if (order.empty() || order.back() != driver->currentWaypoint()) order.push_back(driver->currentWaypoint());
        for (int k = 0; k < 4; ++k) {
            Vec3 d = route->points[static_cast<std::size_t>(k)] - pos();
            d.y = 0;
            nearest[k] = std::min(nearest[k], glm::length(d));
        }
    }
    ASSERT_TRUE(driver->finished());
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
    for (float d : nearest) EXPECT_LT(d, driver->reachDistance);
    run(4.0f);  // and stops at the last one
    EXPECT_LT(controller->speed(), 0.5f);
}

TEST_F(AiCarFixture, DisablingTheDriverBrakesTheCar) {
    driver = car->addComponent<eng::AiCarDriver>();
    driver->path = route;
    run(3.0f);
    ASSERT_GT(controller->speed(), 10.0f);
    driver->setEnabled(false);
    EXPECT_EQ(controller->throttle, 0.0f);
    run(5.0f);
    EXPECT_LT(controller->speed(), 0.5f);
    const Vec3 p = pos();
    run(1.0f);
    EXPECT_NEAR(glm::length(pos() - p), 0.0f, 0.05f);
}

}  // namespace
