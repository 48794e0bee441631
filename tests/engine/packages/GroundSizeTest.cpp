// A car drives the same on ground of any size, wherever the ground lies: its
// wheels find the ground exactly, so it neither sinks nor loses its grip.
#include <gtest/gtest.h>

#include "CarRig.h"
#include "engine/input/Input.h"
#include "engine/packages/vehicles/CarSettings.h"
#include "support/TestWorld.h"

using eng::Vec3;

namespace {

struct Ground {
    const char* name;
    float size;
    Vec3 centre;  // of its top face
};

struct Outcome {
    float restHeight;   // settled on its springs, before the throttle
    float speed;        // km/h, after two seconds at full throttle
    float driveHeight;  // at that moment
};

// Two seconds of full throttle from near the back edge, heading +z: the smallest ground is long enough.
Outcome drive(const Ground& g) {
    std::unique_ptr<eng::World> w = test::makeWorld();
    rig::ground(*w, g.size)->transform().setPosition(g.centre - Vec3(0, 0.5f, 0));
    rig::Car car = rig::car(*w, g.centre + Vec3(0, 0, -7));
    test::run(*w, 0.5f, 0.02f);
    Outcome r{};
    r.restHeight = car.root->transform().position().y - g.centre.y;
    w->service<eng::Input>().setAxis(eng::CarSettings::kThrottleAxis, 1.0f);
    test::run(*w, 2.0f, 0.02f);
    r.speed = car.controller->speed();
    r.driveHeight = car.root->transform().position().y - g.centre.y;
    return r;
}

class GroundSize : public ::testing::TestWithParam<Ground> {};

TEST_P(GroundSize, CarStandsAndDrivesAsOnSmallGround) {
    static const Outcome reference = drive({"Small", 20, {0, 0, 0}});
    ASSERT_GT(reference.restHeight, 0.1f);
    ASSERT_GT(reference.speed, 20.0f);
    const Outcome r = drive(GetParam());
    EXPECT_NEAR(r.restHeight, reference.restHeight, 0.005f);
    EXPECT_NEAR(r.driveHeight, reference.driveHeight, 0.01f);
    EXPECT_NEAR(r.speed, reference.speed, 0.02f * reference.speed);
}

INSTANTIATE_TEST_SUITE_P(Grounds, GroundSize,
                         ::testing::Values(Ground{"Small20", 20, {0, 0, 0}}, Ground{"Wide400", 400, {0, 0, 0}},
                                           Ground{"Wide2000", 2000, {0, 0, 0}}, Ground{"Wide4000", 4000, {0, 0, 0}},
                                           Ground{"Wide400AKilometreAway", 400, {1000, 0, -1000}},
                                           Ground{"Wide4000FarAway", 4000, {-1200, 30, 2500}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
