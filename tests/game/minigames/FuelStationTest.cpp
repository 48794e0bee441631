/*
 * Parks the vehicle in a trigger tagged "fuel", lets the bar fill for five seconds and checks what
 * the station does with the fill. The vehicle's index decides the price: with enough money the
 * refuelling scene runs, with too little a notice is shown, and an index without a price is
 * released at once. In all three cases the station hides and comes back later, ready for another
 * fill. The vehicle index and the money are set before build, once SetUp has made the world.
 */
#include <string>

#include "FuelFixture.h"
#include "game/minigames/FuelTables.h"

namespace {

using fuel_test::Station;

TEST_F(Station, PricesByVehicle) {
    struct Case {
        int carsno;
        int dollars;
        bool paid;
        int left;
    };
    // Vehicles 2 and 3 need exactly what they pay, 100 and 70, so 99 is refused for vehicle 2
    // while 100 is taken and leaves 0.
    const Case cases[] = {
        {0, 60, false, 60}, {0, 70, true, 20}, {0, 200, true, 150},  // vehicle 0 needs 70 and pays 50
        {2, 99, false, 99}, {2, 100, true, 0}, {3, 60, false, 60},  {3, 70, true, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.carsno) + " with " + std::to_string(k.dollars));
        TearDown();
        SetUp();
        gm().carsno = k.carsno;
        setDollars(k.dollars);
        build();
        const float took = fill();
        EXPECT_NEAR(took, 5.0f, 0.1f);  // 0.2 of the bar a second
        EXPECT_TRUE(fa->first);
        EXPECT_TRUE(w->log().contains("jj2"));
        // Hidden as soon as the fill is taken, or the vehicle still inside would start another.
        EXPECT_FALSE(station->activeSelf());
        EXPECT_TRUE(frozen());
        EXPECT_FALSE(fa->bar->activeSelf());
        EXPECT_FLOAT_EQ(barWidth(), 0.0f);
        EXPECT_FLOAT_EQ(gm().fueling, 0.0f);
        EXPECT_EQ(dollars(), k.left);
        EXPECT_FALSE(hudOn());
        EXPECT_EQ(gm().b_IsTimeEnable, !k.paid);  // a refusal keeps the countdown running
        EXPECT_EQ(fa->fuelani->activeSelf(), k.paid);
        EXPECT_FLOAT_EQ(scaleOf(fa->controls[9]), k.paid ? 0.0f : 1.0f);
        EXPECT_FLOAT_EQ(scaleOf(fa->controls[0]), k.paid ? 0.0f : 1.0f);
    }
}

TEST_F(Station, APaidRefuellingFillsTheTankAndTheStationComesBackAfter30Seconds) {
    gm().carsno = 2;
    gm().fuelamount = 0.25f;
    setDollars(300);
    build();
    fill();
    // The tank is full as soon as the fill is taken, before the scene has run; the scene then
    // holds the vehicle for about 4.5 seconds.
    EXPECT_FLOAT_EQ(gm().fuelamount, 1.0f);
    EXPECT_FLOAT_EQ(widthOf(fa->fuelbar), 1.0f);
    step(4.4f);
    EXPECT_TRUE(frozen());
    step(0.2f);
    EXPECT_FALSE(frozen());
    EXPECT_TRUE(hudOn());
    EXPECT_TRUE(gm().b_IsTimeEnable);
    EXPECT_FALSE(fa->fuelani->activeSelf());
    step(29.8f);
    EXPECT_FALSE(station->activeSelf());
    step(0.2f);
    EXPECT_TRUE(station->activeSelf());
    EXPECT_FALSE(fa->first);
}

TEST_F(Station, ARefusalShowsTheNoticeForTwoSecondsAndTheStationComesBackTenSecondsLater) {
    gm().carsno = 3;
    setDollars(10);
    build();
    fill();
    step(1.9f);
    EXPECT_FLOAT_EQ(scaleOf(fa->controls[9]), 1.0f);
    step(0.2f);
    EXPECT_FLOAT_EQ(scaleOf(fa->controls[9]), 0.0f);
    EXPECT_FALSE(frozen());
    EXPECT_TRUE(hudOn());
    EXPECT_EQ(dollars(), 10);
    // 1.9 + 0.2 + 9.8 = 11.9 seconds, just short of the notice's 2 and the 10 that follow it.
    step(9.8f);
    EXPECT_FALSE(station->activeSelf());
    step(0.2f);
    EXPECT_TRUE(station->activeSelf());
}

TEST_F(Station, AVehicleWithoutAPriceIsNeverLeftHeld) {
    // These indices have no price. The fill still completes, but it must cost nothing and let the
    // vehicle go, although 1000 dollars would cover any price in the table above.
    for (int carsno : {1, 4, -1}) {
        SCOPED_TRACE(carsno);
        TearDown();
        SetUp();
        gm().carsno = carsno;
        setDollars(1000);
        build();
        fill();
        EXPECT_FALSE(frozen());
        EXPECT_TRUE(pauseUsable());
        EXPECT_EQ(dollars(), 1000);
        EXPECT_FLOAT_EQ(scaleOf(fa->controls[9]), 0.0f);  // no notice
        EXPECT_TRUE(hudOn());
        EXPECT_TRUE(gm().b_IsTimeEnable);
        EXPECT_FALSE(station->activeSelf());
        step(10.1f);
        EXPECT_TRUE(station->activeSelf());
        EXPECT_FALSE(fa->first);
    }
}

TEST_F(Station, LeavingMidFillLosesTheFill) {
    gm().carsno = 0;
    setDollars(100);
    build();
    enter();
    // 2.5 seconds at 0.2 a second are half the bar. After the return one second gives 0.2; a kept
    // fill would show 0.7.
    step(2.5f);
    EXPECT_TRUE(fa->bar->activeSelf());
    EXPECT_NEAR(barWidth(), 0.5f, 0.03f);
    EXPECT_FALSE(pauseUsable());  // no pausing while filling
    driveAway();
    step(0.2f);
    EXPECT_FALSE(fa->fuelpark);
    EXPECT_FALSE(fa->bar->activeSelf());
    EXPECT_FLOAT_EQ(barWidth(), 0.0f);
    EXPECT_FLOAT_EQ(gm().fueling, 0.0f);
    EXPECT_TRUE(pauseUsable());
    driveBack();
    step(1.0f);
    EXPECT_NEAR(barWidth(), 0.2f, 0.03f);  // from 0 again
    EXPECT_EQ(dollars(), 100);
}

TEST_F(Station, TheControlGroupsOfAPaidRefuelling) {
    struct Case {
        int level;
        int controlSet;
    };
    // Levels 8 and 9, and 12 and 13, stand on either side of the range in which group 4 is active
    // after the scene. Set 1 keeps group 7 in view during it, sets 2 and 3 keep groups 2 and 3.
    const Case cases[] = {{8, 1}, {9, 1}, {12, 2}, {13, 3}, {1, 2}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.level) + " set " + std::to_string(k.controlSet));
        TearDown();
        SetUp();
        gm().i_CurrentLevel = k.level;
        gm().i = k.controlSet;
        gm().carsno = 3;
        setDollars(70);
        build();
        fill();
        const bool buttons = k.controlSet == 1;
        for (int g : {0, 1, 5, 11}) EXPECT_FLOAT_EQ(scaleOf(fa->controls[g]), 0.0f) << g;
        for (int g : {2, 3}) EXPECT_FLOAT_EQ(scaleOf(fa->controls[g]), buttons ? 0.0f : 1.0f) << g;
        EXPECT_FLOAT_EQ(scaleOf(fa->controls[7]), buttons ? 1.0f : 0.0f);
        for (int g : {4, 6, 8, 10}) EXPECT_FALSE(fa->controls[g]->activeSelf()) << g;
        step(4.6f);
        for (int g : {0, 1, 2, 3, 5, 7, 11}) EXPECT_FLOAT_EQ(scaleOf(fa->controls[g]), 1.0f) << g;
        for (int g : {6, 8, 10}) EXPECT_TRUE(fa->controls[g]->activeSelf()) << g;
        EXPECT_EQ(fa->controls[4]->activeSelf(), k.level >= 9 && k.level <= 12);
    }
}

TEST_F(Station, TheModelOfTheChosenVehicleIsShown) {
    const int shownFor[] = {0, -1, 1, 2, -1};  // vehicle index 0 to 4
    for (int carsno = 0; carsno < 5; ++carsno) {
        SCOPED_TRACE(carsno);
        TearDown();
        SetUp();
        gm().carsno = carsno;
        build();
        // -1 equals no model index, so all three models have to be hidden for vehicles 1 and 4.
        for (int m = 0; m < 3; ++m) EXPECT_EQ(fa->cars[m]->activeSelf(), m == shownFor[carsno]) << m;
    }
}

TEST_F(Station, OtherTriggersDoNothing) {
    gm().carsno = 2;
    setDollars(500);
    build();
    // Tags are compared with their case, so "Fuel" is not "fuel". Six seconds and 500 dollars
    // would be enough for a paid fill if the trigger were accepted.
    eng::GameObject* t = triggerAt("Puddle", "Fuel", player->transform().position());
    t->getComponent<eng::BoxCollider>()->size = {6, 4, 8};
    step(6.0f);
    EXPECT_FALSE(fa->fuelpark);
    EXPECT_FALSE(fa->bar->activeSelf());
    EXPECT_EQ(dollars(), 500);
}

}  // namespace
