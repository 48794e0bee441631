/*
 * Drives a physical computer car on flat ground and checks its speed and where it comes to rest.
 * The controller turns a throttle into motion, and the driver steers the car along the waypoints
 * of a path. One fixture covers the throttle, the waypoint order and switching the driver off; the
 * stopping and looping tests build a new world for each case. Time advances in steps of 0.02 s,
 * speeds are in km/h and distances in metres, so 36 km/h is 10 m/s.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "CarRig.h"
#include "engine/packages/path/SplinePath.h"
#include "engine/packages/vehicles/AiCarController.h"
#include "engine/packages/vehicles/AiCarDriver.h"
#include "support/TestWorld.h"

using eng::Vec3;

namespace {

// A 1000 kg computer car at the origin heading +z, on flat ground.
struct AiCar {
    eng::GameObject* car = nullptr;
    eng::AiCarController* controller = nullptr;

    explicit AiCar(eng::World& w) {
        rig::ground(w);
        car = w.createObject("AiCar");
        car->transform().setPosition({0, 0.01f, 0});
        car->addComponent<eng::Rigidbody>()->mass = 1000.0f;
        auto* box = car->addComponent<eng::BoxCollider>();
        box->size = {1.8f, 1.2f, 4.0f};
        // Half the height of 1.2, which puts the underside of the box level with the object's
        // origin.
        box->center = {0, 0.6f, 0};
        controller = car->addComponent<eng::AiCarController>();
    }
    Vec3 pos() const { return car->transform().position(); }
    // Drives `points` with a driver of its own.
    eng::AiCarDriver* drive(eng::World& w, std::vector<Vec3> points, bool loop) {
        auto* route = w.createObject("Route")->addComponent<eng::SplinePath>();
        route->points = std::move(points);
        auto* driver = car->addComponent<eng::AiCarDriver>();
        driver->path = route;
        driver->loop = loop;
        return driver;
    }
};

// The world must come before the rig, which is built inside it. The driver stays null until a test
// adds one, so the throttle test runs without any steering.
struct AiCarFixture : ::testing::Test {
    std::unique_ptr<eng::World> w = test::makeWorld();
    AiCar rig{*w};
    eng::GameObject* car = rig.car;
    eng::AiCarController* controller = rig.controller;
    eng::AiCarDriver* driver = nullptr;
    eng::SplinePath* route = nullptr;

    void SetUp() override {
        route = w->createObject("Route")->addComponent<eng::SplinePath>();
        // A square with 40 m sides whose last corner is the car's starting point.
        route->points = {{0, 0, 40}, {40, 0, 40}, {40, 0, 0}, {0, 0, 0}};
    }
    void run(float seconds) { test::run(*w, seconds, 0.02f); }
    Vec3 pos() const { return rig.pos(); }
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
    // At most 3000 steps of 0.02 s, that is 60 s, so a car that gets stuck ends in a failed check
    // and not in an endless loop.
    for (int i = 0; i < 3000 && !driver->finished(); ++i) {
        w->frame(0.02f);
        // Only changes are recorded, so a skipped or revisited waypoint would show up in the list.
        if (order.empty() || order.back() != driver->currentWaypoint()) order.push_back(driver->currentWaypoint());
        for (int k = 0; k < 4; ++k) {
            Vec3 d = route->points[static_cast<std::size_t>(k)] - pos();
            // Only the distance over the ground counts.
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
    // The throttle must drop as soon as the driver is disabled, before another frame runs.
    EXPECT_EQ(controller->throttle, 0.0f);
    run(5.0f);
    EXPECT_LT(controller->speed(), 0.5f);
    const Vec3 p = pos();
    run(1.0f);
    EXPECT_NEAR(glm::length(pos() - p), 0.0f, 0.05f);
}

// Every case drives its path to the end and stands; the car must have come to
// rest at the last waypoint, never running past it on the way.
TEST(AiCarStop, StopsAtTheLastWaypointOfAPathThatDoesNotLoop) {
    struct Case {
        const char* name;
        float maxSpeed;      // km/h, the cruise speed
        float acceleration;  // m/s², its braking too
        std::vector<Vec3> points;
        float reaches;  // km/h it must get up to on the way
    };
    // Braking from speed v takes v²/2a. For 60 km/h at 5 m/s² that is about 28 m, more than the 15
    // m path: speeding up over half of it reaches about 31 km/h at best, hence the low mark of 25.
    // For 72 km/h it is 40 m, while the last two legs measure 17 and 15 m, so braking has to begin
    // before the first waypoint.
    const Case cases[] = {
        {"18 over 40 m", 18, 5, {{0, 0, 40}}, 17},
        {"36 over 30 m", 36, 5, {{0, 0, 30}}, 34},
        {"60 over 100 m", 60, 5, {{0, 0, 100}}, 58},
        {"90 over 200 m", 90, 5, {{0, 0, 200}}, 88},
        {"60 over less than its braking", 60, 5, {{0, 0, 15}}, 25},
        {"90 on hard brakes", 90, 10, {{0, 0, 120}}, 88},
        {"60 on soft brakes", 60, 2.5f, {{0, 0, 150}}, 58},
        {"72, the last legs shorter than its braking", 72, 5, {{0, 0, 70}, {8, 0, 85}, {8, 0, 100}}, 70},
    };
    for (const Case& k : cases) {
        auto w = test::makeWorld();
        AiCar rig(*w);
        rig.controller->maxSpeed = k.maxSpeed;
        rig.controller->acceleration = k.acceleration;
        eng::AiCarDriver* driver = rig.drive(*w, k.points, false);
        const Vec3 last = k.points.back();
        // With a single point, the last leg starts at the origin, where the car stands.
        const Vec3 before = k.points.size() > 1 ? k.points[k.points.size() - 2] : Vec3(0);
        const Vec3 along = glm::normalize(last - before);
        float fastest = 0.0f, furthest = -1e9f;
        for (int i = 0; i < 3000; ++i) {
            w->frame(0.02f);
            fastest = std::max(fastest, rig.controller->speed());
            // The projection onto the last leg is negative short of the final waypoint and
            // positive beyond it, so its maximum is the overshoot, even if the car were to come
            // back.
            furthest = std::max(furthest, glm::dot(rig.pos() - last, along));
            // Low speed alone would end the loop at the start, when the car is not yet moving.
            if (driver->finished() && rig.controller->speed() < 0.05f) break;
        }
        ASSERT_TRUE(driver->finished()) << k.name;
        EXPECT_LT(rig.controller->speed(), 0.05f) << k.name;
        Vec3 off = rig.pos() - last;
        off.y = 0.0f;
        EXPECT_LT(glm::length(off), 2.0f) << k.name;
        EXPECT_LT(furthest, 1.0f) << k.name;
        EXPECT_GT(fastest, k.reaches) << k.name;
    }
}

// Round an octagon that ends where the car starts: looping, it keeps its speed
// past the last waypoint into the next lap; not looping, it stops there.
TEST(AiCarStop, LoopingPathKeepsItsSpeedThroughTheLastWaypoint) {
    std::vector<Vec3> octagon;
    for (int i = 1; i <= 8; ++i) {
        const float a = glm::radians(45.0f * static_cast<float>(i));
        // The points lie on a circle of radius 50 around (50, 0, 0). For i = 2 the point is (50,
        // 0, 50), and i = 8 gives the origin, where the car starts.
        octagon.push_back({50.0f - 50.0f * std::cos(a), 0.0f, 50.0f * std::sin(a)});
    }
    for (const float maxSpeed : {36.0f, 72.0f}) {
        for (const bool loop : {true, false}) {
            auto w = test::makeWorld();
            AiCar rig(*w);
            rig.controller->maxSpeed = maxSpeed;
            eng::AiCarDriver* driver = rig.drive(*w, octagon, loop);
            // Negative means the lap is not complete yet. If that never happens, the value stays
            // at -1 and the speed check for looping fails.
            float atLast = -1.0f;  // km/h as it moves on from the last waypoint into the next lap
            for (int i = 0; i < 3000 && atLast < 0.0f && !driver->finished(); ++i) {
                const int was = driver->currentWaypoint();
                w->frame(0.02f);
                // Index 7 is the last of the eight points, so a change from 7 to 0 marks the start
                // of the next lap.
                if (was == 7 && driver->currentWaypoint() == 0) atLast = rig.controller->speed();
            }
            if (loop) {
                EXPECT_GT(atLast, 0.9f * maxSpeed) << maxSpeed;
            } else {
                ASSERT_TRUE(driver->finished()) << maxSpeed;
                // The loop above ends as soon as the driver reports that it has finished, so the
                // car gets 5 s more to come to rest.
                test::run(*w, 5.0f, 0.02f);
                EXPECT_LT(rig.controller->speed(), 0.05f) << maxSpeed;
                EXPECT_LT(glm::length(rig.pos() - octagon.back()), 2.0f) << maxSpeed;
            }
        }
    }
}

}  // namespace
