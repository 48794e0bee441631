// Level 6: after its second stop the city bus hands the route over to the bus
// on the spline paths, which serves the stops from `count` 5 on.
#include <gtest/gtest.h>

#include "ParkingFixture.h"
#include "game/vehicles/bus/BusFixture.h"

namespace {

struct BusRouteHandover : bus_test::BusWorld, parking_test::Route {
    eng::GameObject* cityBus = nullptr;

    void SetUp() override {
        BusWorld::SetUp();
        BusWorld::build(6);  // the spline bus on "Player", on its level 6 path
        player->setActive(false);
        cityBus = w->createObject("CityBus");
        cityBus->transform().setPosition({0.0f, 0.0f, 500.0f});
        Route::build(*this, cityBus, 6, 2);
        city()->control.set(14, player);
        steps(1);
    }
    game::Parkingnew* city() const { return Route::bus; }
    game::Gyroscopiccontroller* spline() const { return BusWorld::bus; }
};

TEST_F(BusRouteHandover, SplineBusTakesTheRouteOnFromStopFive) {
    ASSERT_EQ(city()->control.at(14), player);
    eng::GameObject* stop = triggerAt("CityStop", "Parking", cityBus->transform().position());
    stop->getComponent<eng::BoxCollider>()->size = {6, 4, 8};
    for (int n = 0; n < 400 && !city()->first; ++n) steps(1);
    ASSERT_TRUE(city()->first);
    // The stop's cut-scene, its fade, the dark switch, and the hand-over when the fade has cleared.
    for (int n = 0; n < 600 && cityBus->activeSelf(); ++n) steps(1);
    ASSERT_FALSE(cityBus->activeSelf());
    EXPECT_EQ(gm().count, 5);
    EXPECT_EQ(gm().carsno, 2);
    EXPECT_TRUE(player->activeSelf());
    EXPECT_TRUE(gm().b_IsTimeEnable);
    EXPECT_TRUE(hudOn());

    // The spline bus arrives slowly at its next stop: level 6's cut-scene of stop 5.
    cruise(4.0f);
    spline()->onTriggerEnter(gate("Stop", "Point"));
    EXPECT_TRUE(mover->isPaused());
    EXPECT_TRUE(spline()->cam[3]->activeSelf());
    for (int k = 9; k <= 12; ++k) EXPECT_TRUE(walking(k)) << k;
    EXPECT_FALSE(gm().b_IsTimeEnable);
    // Its stage fade drives it on to stop 6.
    seconds(4.5f);
    EXPECT_EQ(gm().count, 6);
    EXPECT_FALSE(mover->isPaused());
    EXPECT_TRUE(gm().b_IsTimeEnable);
    EXPECT_FALSE(gm().gamewin);
}

}  // namespace
