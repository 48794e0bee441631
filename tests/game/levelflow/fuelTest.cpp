/*
 * Checks how the fuel gauge drains with the vehicle's speed, how its bar follows, and how an empty
 * tank ends the level. A test calls drive() after SetUp to fit the vehicle, the gauge, its
 * controls and the bar, then sets fuel or flags in the shared GameManager and runs frames. The
 * gauge works from the rigidbody's velocity and the vehicle index, so both must be in place before
 * the first frame.
 */
#include "support/VehicleEndFixture.h"
#include "engine/packages/vehicles/BikeController.h"
#include "engine/packages/vehicles/CarController.h"
#include "engine/ui/sprites/Sprite.h"
#include "game/levelflow/fuel.h"

namespace levelflow_test {
namespace {

struct Fuel : VehicleEnd {
    game::fuel* gauge = nullptr;
    eng::ClippedSprite* bar = nullptr;

    // The vehicle with the package that its index names, moving at `kmh`.
    void drive(int carsno, float kmh) {
        if (carsno == 0) player->addComponent<eng::BikeController>();
        else player->addComponent<eng::CarController>()->inputEnabled = false;
        player->getComponent<eng::Rigidbody>()->drag = 0.0f;
        // Velocity is in metres per second: 7.1 km/h becomes about 1.97.
        player->getComponent<eng::Rigidbody>()->setVelocity({kmh / 3.6f, 0, 0});
        gauge = player->addComponent<game::fuel>();
        gauge->controls = groups(9);
        eng::GameObject* filling = w->createObject("Filling");
        bar = filling->addComponent<eng::ClippedSprite>();
        gauge->filling = filling;
        gm().carsno = carsno;
    }
};

// Drains only above the vehicle's bound; on foot and with index 1 never.
TEST_F(Fuel, DrainThresholds) {
    struct Case {
        int carsno;
        float kmh;
        bool drains;
    };
    // The pairs straddle a bound of 7 km/h for index 2 and 10 km/h for indices 3 and 0. Index 3 at
    // 7.1 shows that the lower bound is not shared.
    const Case cases[] = {{2, 6.9f, false}, {2, 7.1f, true},  {3, 9.9f, false}, {3, 10.1f, true},
                          {0, 9.9f, false}, {0, 10.1f, true}, {3, 7.1f, false}, {-1, 50.0f, false},
                          {1, 50.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "carsno " << c.carsno << " at " << c.kmh);
        // gtest has already run SetUp once; calling it again swaps in a new world and resets the
        // singletons, so no fuel level carries over between cases.
        SetUp();
        drive(c.carsno, c.kmh);
        for (int n = 0; n < 10; ++n) {
            // Renewed before each frame so that the simulation cannot carry a case across its
            // bound.
            player->getComponent<eng::Rigidbody>()->setVelocity({c.kmh / 3.6f, 0, 0});
            w->frame(kStep);
        }
        // Ten frames at 0.0001 each leave 0.999.
        EXPECT_NEAR(gm().fuelamount, c.drains ? 1.0f - 10 * 0.0001f : 1.0f, 1e-6f);
        EXPECT_FLOAT_EQ(bar->clipRect.width, c.drains ? gm().fuelamount : 1.0f);
        TearDown();
    }
}

TEST_F(Fuel, BarIsLeftAloneOnFramesThatDoNotDrain) {
    drive(2, 3.0f);
    bar->clipRect.width = 0.5f;
    step(0.5f);
    EXPECT_FLOAT_EQ(bar->clipRect.width, 0.5f);
}

// The empty tank takes the controls by control set, ends once, and loses a quarter second later.
TEST_F(Fuel, EmptyTankEndsTheLevelOnce) {
    for (int set : {1, 2}) {
        SCOPED_TRACE(set);
        SetUp();
        drive(2, 50.0f);
        gm().i = set;
        // Half of one frame's drain, so the single frame below empties the tank.
        gm().fuelamount = 0.00005f;
        w->frame(kStep);
        EXPECT_TRUE(gm().fuelend);
        EXPECT_TRUE(gm().gameover);
        EXPECT_FALSE(gm().b_IsTimeEnable);
        EXPECT_FALSE(hudOn());
        for (int k : {0, 1, 5, 6}) EXPECT_FLOAT_EQ(scaleOf(gauge->controls[k]), 0.0f) << k;
        EXPECT_FLOAT_EQ(scaleOf(gauge->controls[2]), set == 1 ? 0.0f : 1.0f);
        EXPECT_FLOAT_EQ(scaleOf(gauge->controls[4]), set == 1 ? 1.0f : 0.0f);
        for (int k : {7, 8}) EXPECT_FALSE(gauge->controls[k]->activeSelf()) << k;
        EXPECT_FALSE(shown("GameOverDialog"));
        step(0.3f);
        EXPECT_TRUE(shown("GameOverDialog"));
        step(1.0f);
        EXPECT_EQ(cues(), 1);
        TearDown();
    }
}

TEST_F(Fuel, EmptyTankOnFootAfterAWinShowsNoDialog) {
    drive(-1, 0.0f);
    // Index -1 drains nothing, so the tank is emptied by hand; the end must still be noticed
    // without any driving.
    gm().fuelamount = 0.0f;
    gm().gamewin = true;
    step(0.5f);
    EXPECT_TRUE(gm().fuelend);
    EXPECT_FLOAT_EQ(scaleOf(gauge->controls[0]), 0.0f);
    EXPECT_FALSE(anyDialog());
}

}  // namespace
}  // namespace levelflow_test
