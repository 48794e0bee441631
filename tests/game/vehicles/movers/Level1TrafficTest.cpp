// Level 1 of the shipped gameplay scene: its traffic and pedestrians.
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/packages/path/PathMover.h"
#include "engine/physics/Rigidbody.h"
#include "game/levelflow/GameplayFixture.h"
#include "game/vehicles/movers/enemystop.h"
#include "game/vehicles/movers/trafficdistance.h"

namespace levelflow_test {
namespace {

// Loads level 1, confirms the opening dialog through okbtn and keeps the player still, so that
// distances between it and the traffic change by the traffic's own movement or by the test.
struct Level1Traffic : Gameplay {
    eng::GameObject* player = nullptr;
    void SetUp() override {
        Gameplay::SetUp();
        load(1);
        gc().okbtn();
        player = obj("Vehicle0");
        ASSERT_NE(player, nullptr);
        player->getComponent<eng::Rigidbody>()->isKinematic = true;  // put where the test puts it
        // Two seconds get the cars and walkers under way before anything is measured.
        step(2.0f);
    }
    eng::Vec3 at(const char* name) const { return obj(name)->transform().position(); }
    // Travel of an object over `seconds`.
    float travel(const char* name, float seconds) {
        // This is the straight line between the two positions, so a bend in the way makes it
        // shorter than the path driven. The whole world advances with it, not just the named
        // object.
        const eng::Vec3 before = at(name);
        step(seconds);
        return eng::distance(before, at(name));
    }
};

TEST_F(Level1Traffic, CarsAndPedestriansGoRoundTheStandingPlayer) {
    for (const char* car : {"TrafficCar1", "TrafficCar2", "TrafficCar3"}) {
        ASSERT_TRUE(obj(car)->activeInHierarchy()) << car;
        ASSERT_NE(obj(car)->getComponent<game::trafficdistance>()->player.get(), nullptr) << car;
        EXPECT_GT(travel(car, 1.0f), 5.0f) << car;
        EXPECT_GT(obj(car)->getComponent<game::trafficdistance>()->zDist, 5.0f) << car;
    }
    for (const char* man : {"Walker1", "Walker2"}) {
        EXPECT_GT(travel(man, 1.0f), 0.9f) << man;
        EXPECT_TRUE(obj(man)->getComponent<eng::Animation>()->isPlaying("Walk")) << man;
    }
    EXPECT_NEAR(travel("StraightWalker", 2.0f), 2.0f, 0.05f);
}

TEST_F(Level1Traffic, ACarWaitsForThePlayerAndAWalkerStandsBesideIt) {
    // Four units ahead of the car is inside the five at which trafficdistance waits.
    player->transform().setPosition(at("TrafficCar1") + obj("TrafficCar1")->transform().forward() * 4.0f);
    // One frame lets the script notice the player, so the travel measured next starts from a car
    // already held.
    frame();
    EXPECT_LT(travel("TrafficCar1", 2.0f), 0.01f);
    player->transform().setPosition({700, 1, -100});
    EXPECT_GT(travel("TrafficCar1", 1.0f), 5.0f);

    // One unit above the walker is near enough to stop it without standing in its way on the
    // ground.
    player->transform().setPosition(at("Walker1") + eng::Vec3(0, 1, 0));
    frame();
    EXPECT_LT(travel("Walker1", 1.0f), 0.01f);
    EXPECT_TRUE(obj("Walker1")->getComponent<eng::Animation>()->isPlaying("Idle"));
}

}  // namespace
}  // namespace levelflow_test
