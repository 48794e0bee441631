/*
 * Checks three vehicle scripts against tagged boxes: one that pushes the vehicle or slows the
 * game, one that suspends gravity, and one that spins the vehicle on a jump ramp. A test puts the
 * script on a vehicle, lays a box over or under it and runs physics steps, so the script is
 * reached through trigger or collision contact. Results are read from the body's velocity and
 * settings, the time scale, the log and the game manager. The world starts without gravity, and
 * tests that need falling turn it on.
 */
#include <cmath>

#include "StuntFixture.h"
#include "game/vehicles/stunts/force.h"
#include "game/vehicles/stunts/freez.h"
#include "game/vehicles/stunts/newhadel.h"
#include "game/vehicles/stunts/StuntTables.h"

namespace {

using stunt_test::Stunts;

// One push zone entered at each heading. A push of 800000 over one step moves
// 1000 kg to 16 m/s along the heading.
TEST_F(Stunts, PushZonesPushAlongTheTracksAxesOnly) {
    struct Case {
        float yaw;
        bool pushed;
        // The log line expected for this heading, or null when neither of the two is.
        const char* line;
    };
    // The windows reach 10 degrees to each side of 0, 90, 180 and 270, bounds included: 10 and 350
    // push, 11 and 349 do not. Headings outside the circle wrap, so -10 counts as 350 and 370 as
    // 10.
    const Case cases[] = {
        {0, true, "okkd1"},   {5, true, "okkd1"},  {10, true, "okkd1"}, {80, true, nullptr},  {100, true, nullptr},
        {170, true, nullptr}, {190, true, nullptr}, {260, true, nullptr}, {280, true, nullptr}, {350, true, "okkd"},
        {11, false, nullptr}, {45, false, nullptr}, {349, false, nullptr}, {-10, true, "okkd"}, {370, true, "okkd1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yaw);
        // A new world for each row keeps the log lines and bodies of the previous row out of this
        // one.
        TearDown();
        SetUp();
        eng::GameObject* car = vehicle("Car", {0, 0, 0}, c.yaw);
        car->addComponent<game::force>();
        zone("Push", "force", {0, 0, 0});
        // Five steps pass inside the zone, yet the expected speed is that of a single push: 800000
        // * 0.02 / 1000 = 16. A push on each step would give 80.
        step(0.1f);
        // Expected for headings that are not pushed too, which shows that the zone was met and the
        // push withheld because of the heading.
        EXPECT_TRUE(logged("dvnjvn"));
        const eng::Vec3 v = body(car).velocity();
        const eng::Vec3 f = car->transform().forward();
        EXPECT_NEAR(glm::dot(v, f), c.pushed ? 16.0f : 0.0f, 0.01f);
        // What remains after removing the part along the heading must be zero, so the push has no
        // sideways share.
        EXPECT_NEAR(glm::length(v - f * glm::dot(v, f)), 0.0f, 0.01f);
        EXPECT_EQ(logged("okkd"), c.line && std::string(c.line) == "okkd");
        EXPECT_EQ(logged("okkd1"), c.line && std::string(c.line) == "okkd1");
    }
}

// Read back from a moving body, a heading on a bound carries float noise.
TEST(PushWindows, BoundsHoldThroughTheNoiseOfAReadBackHeading) {
    struct Case {
        float heading;
        bool pushed;
    };
    // The tolerance lies between these rows: 280.0005 still counts as 280, while 10.01 and 169.99
    // are already outside.
    for (Case c : {Case{169.99998f, true}, Case{190.00002f, true}, Case{9.9999f, true}, Case{10.01f, false},
                   Case{169.99f, false}, Case{280.0005f, true}, Case{359.9999f, true}, Case{0.0f, true}}) {
        SCOPED_TRACE(c.heading);
        EXPECT_EQ(game::stunts::pushWindow(c.heading) != nullptr, c.pushed);
    }
}

TEST_F(Stunts, TheHeadingIsLoggedOnZeroToThreeSixty) {
    eng::GameObject* car = vehicle("Car", {0, 0, 0}, -10.0f);
    car->addComponent<game::force>();
    zone("Push", "force", {0, 0, 0});
    step(0.1f);
    EXPECT_TRUE(logged("350"));
}

TEST_F(Stunts, APushObjectShovesTheVehicleSideways) {
    eng::GameObject* car = vehicle("Car", {0, 0, 0}, 90.0f);  // right is -z
    car->addComponent<game::force>();
    // Touching from below, so the contact itself pushes only along y.
    zone("Bumper", "force", {0, -0.95f, 0}, {8, 1, 8}, true);
    // The bumper's top is at -0.45 and the vehicle's underside at -0.5, so they touch from the
    // start. Being solid, the bumper acts through a collision and not a trigger, and the push goes
    // to the vehicle's right instead of along its heading.
    step(0.1f);
    const eng::Vec3 v = body(car).velocity();
    EXPECT_NEAR(v.z, -0.8f, 0.2f);  // 40000 over one step on 1000 kg
    EXPECT_NEAR(v.x, 0.0f, 0.1f);
}

TEST_F(Stunts, OtherZonesAndObjectsDoNotPush) {
    eng::GameObject* car = vehicle("Car");
    car->addComponent<game::force>();
    zone("Plain", "Untagged", {0, 0, 0});
    // Solid and placed like the bumper of the previous test, so the tag is what makes the
    // difference.
    zone("Wall", "jump", {0, -0.95f, 0}, {8, 1, 8}, true);
    step(0.1f);
    EXPECT_NEAR(body(car).velocity().z, 0.0f, 0.01f);
    EXPECT_NEAR(body(car).velocity().x, 0.0f, 0.01f);
    EXPECT_FALSE(logged("dvnjvn"));
}

// A slow zone slows the game to 0.1 for 0.35 s of game time (3.5 s of real
// time); then in level 1 the vehicle stands up with its heading kept.
TEST_F(Stunts, ASlowZoneSlowsTheGameAndLevelOneStandsTheVehicleUp) {
    for (int level : {1, 2}) {
        SCOPED_TRACE(level);
        TearDown();
        SetUp();
        gm().i_CurrentLevel = level;
        eng::GameObject* car = vehicle("Car", {0, 0, 0});
        // A kinematic body is not turned by physics, so the tilt set below stays exact until the
        // script changes it.
        body(car).isKinematic = true;
        car->transform().setLocalEulerAngles({20, 130, -15});
        car->addComponent<game::force>();
        zone("Slow", "slow", {0, 0, 0});
        frame();
        EXPECT_FLOAT_EQ(timeScale(), 0.1f);
        const float entered = w->time().time();
        while (timeScale() < 1.0f && w->time().time() - entered < 2.0f) frame();
        // At a scale of 0.1 a frame adds 0.002 s of game time, so the wait takes about 175 frames
        // and the tolerance covers two of them.
        EXPECT_NEAR(w->time().time() - entered, 0.35f, 0.005f);
        EXPECT_FLOAT_EQ(timeScale(), 1.0f);
        const eng::Vec3 e = car->transform().localEulerAngles();
        if (level == 1) {
            EXPECT_EQ(e, eng::Vec3(0, 130, 0));
        } else {
            EXPECT_EQ(e, eng::Vec3(20, 130, -15));
        }
    }
}

TEST_F(Stunts, EverySlowZoneResetsTheScaleWhenItsTimeComes) {
    eng::GameObject* car = vehicle("Car", {0, 0, 0});
    body(car).isKinematic = true;
    car->addComponent<game::force>();
    zone("Slow", "slow", {0, 0, 0});
    frame();
    // Game time stands still at scale 0, so three real seconds bring the reset no closer.
    w->time().setTimeScale(0.0f);  // the pause holds the reset
    test::run(*w, 3.0f, stunt_test::kFrame);
    EXPECT_FLOAT_EQ(timeScale(), 0.0f);
    // At half speed the 0.35 s take 0.7 s of real time, within the second run below. The reset
    // then sets 1, whatever the scale was before.
    w->time().setTimeScale(0.5f);
    step(1.0f);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
}

// ---------------------------------------------------------------- zero gravity

struct ZeroGravity : Stunts {
    game::freez* zones = nullptr;
    eng::GameObject* car = nullptr;
    void SetUp() override {
        Stunts::SetUp();
        w->service<eng::PhysicsWorld>().setGravity({0, -9.81f, 0});
        car = vehicle("Car", {0, 50, 0});
        // Mass, drag and constraints start at values that differ from what the zones set, so each
        // change can be seen.
        body(car).mass = 600.0f;
        body(car).angularDrag = 2.0f;
        body(car).constraints = eng::RigidbodyConstraints::FreezeRotationX;
        zones = car->addComponent<game::freez>();
        zones->player = car;
        zones->camer = w->createObject("ZoneCam", nullptr, false);
        // Created switched off, so that a zone switching one on shows.
        for (const char* n : {"CollA", "CollA1", "CollB", "CollB1"}) w->createObject(n, nullptr, false);
        zones->coll = w->findIncludingInactive("CollA");
        zones->coll1 = w->findIncludingInactive("CollA1");
        zones->coll2 = w->findIncludingInactive("CollB");
        zones->coll3 = w->findIncludingInactive("CollB1");
        // Entry 0 belongs to zone A and entry 1 to zone B.
        zones->use.push_back(w->createObject("UseA", nullptr, false));
        zones->use.push_back(w->createObject("UseB", nullptr, false));
    }
    bool on(const eng::Ref<eng::GameObject>& g) const { return g->activeSelf(); }
    // The vehicle enters a trigger with this tag (and leaves it again).
    void pass(const char* tag) {
        // The zone is placed where the car is now, since it may have fallen or drifted. The second
        // frame runs after the zone is destroyed, so a following pass starts with the car outside
        // it.
        eng::GameObject* z = zone(tag, tag, car->transform().position(), {10, 10, 10});
        frame();
        w->destroy(z);
        frame();
    }
};

TEST_F(ZeroGravity, ZoneAFloatsAndSpinsTheVehicleAndItsExitBringsItDown) {
    pass("force");
    EXPECT_FALSE(body(car).useGravity);
    EXPECT_FLOAT_EQ(body(car).angularDrag, 0.05f);
    // The spin is about the vehicle's long axis; either direction is accepted.
    EXPECT_GT(std::abs(glm::dot(body(car).angularVelocity(), car->transform().forward())), 0.0f);
    EXPECT_TRUE(on(zones->coll));
    EXPECT_TRUE(on(zones->camer));
    EXPECT_TRUE(on(zones->use[0]));
    EXPECT_FALSE(on(zones->use[1]));
    // The car already has some downward speed here. With gravity still acting, half a second would
    // add about 4.9 m/s to it.
    const float vy = body(car).velocity().y;
    step(0.5f);
    EXPECT_NEAR(body(car).velocity().y, vy, 1e-3f);  // no longer falling faster

    // Switched on by hand, because otherwise the exit turning it off could not be seen.
    zones->coll1->setActive(true);
    pass("force1");
    EXPECT_TRUE(body(car).useGravity);
    // The exit sets a fixed mass of 1000 and does not bring back the 600 the car had before.
    EXPECT_FLOAT_EQ(body(car).mass, 1000.0f);
    EXPECT_EQ(body(car).constraints, eng::RigidbodyConstraints::None);
    EXPECT_FALSE(on(zones->coll));
    EXPECT_FALSE(on(zones->coll1));
    EXPECT_FALSE(on(zones->camer));
    EXPECT_FALSE(on(zones->use[0]));
    EXPECT_FALSE(gm().down);
}

TEST_F(ZeroGravity, ZoneBDoesTheSameWithItsOwnObjectsAndSetsTheHoldFlag) {
    pass("force2");
    EXPECT_FALSE(body(car).useGravity);
    EXPECT_TRUE(on(zones->coll2));
    EXPECT_FALSE(on(zones->coll));
    EXPECT_TRUE(on(zones->use[1]));
    EXPECT_FALSE(on(zones->use[0]));
    EXPECT_TRUE(on(zones->camer));

    zones->coll3->setActive(true);
    pass("force3");
    // The exit of zone B raises this flag, while the exit of zone A leaves it false.
    EXPECT_TRUE(gm().down);
    EXPECT_TRUE(body(car).useGravity);
    EXPECT_FLOAT_EQ(body(car).mass, 1000.0f);
    EXPECT_EQ(body(car).constraints, eng::RigidbodyConstraints::None);
    EXPECT_FALSE(on(zones->coll2));
    EXPECT_FALSE(on(zones->coll3));
    EXPECT_FALSE(on(zones->camer));
    EXPECT_FALSE(on(zones->use[1]));
}

TEST_F(ZeroGravity, WaitHidesTheCameraAndMissingObjectsAreSkipped) {
    pass("force");
    zones->wait();
    EXPECT_FALSE(on(zones->camer));
    // None of this component's references are set. The flag checked at the end is raised by the
    // last tag, which shows that its handler gets that far without them.
    auto* bare = w->createObject("Bare")->addComponent<game::freez>();
    bare->gameObject()->addComponent<eng::BoxCollider>();
    bare->gameObject()->addComponent<eng::Rigidbody>();
    for (const char* tag : {"force", "force1", "force2", "force3"}) {
        eng::GameObject* z = zone(tag, tag, {0, 0, 0}, {3, 3, 3});
        frame();
        w->destroy(z);
    }
    frame();
    EXPECT_TRUE(gm().down);
}

// ---------------------------------------------------------------- jump ramp

TEST_F(Stunts, AJumpRampSetsTheVehicleSpinning) {
    w->service<eng::PhysicsWorld>().setGravity({0, -9.81f, 0});
    eng::GameObject* car = vehicle("Car", {0, 1.0f, 0});
    car->addComponent<game::newhadel>();
    zone("Ramp", "jump", {0, -0.5f, 0}, {20, 1, 20}, true);
    // The car's underside starts 0.5 m above the ramp, a fall of about 0.32 s, which leaves nearly
    // 0.3 s of contact for the spin to build.
    step(0.6f);
    const eng::Vec3 spin = body(car).angularVelocity();
    EXPECT_GT(spin.y, 15.0f);
    EXPECT_LT(std::abs(spin.x), 1.0f);
    EXPECT_LT(std::abs(spin.z), 1.0f);
}

TEST_F(Stunts, OtherGroundDoesNotSpinIt) {
    w->service<eng::PhysicsWorld>().setGravity({0, -9.81f, 0});
    eng::GameObject* car = vehicle("Car", {0, 1.0f, 0});
    car->addComponent<game::newhadel>();
    // Same drop and same box as the ramp test, with another tag, so a spin caused by the landing
    // itself would show here.
    zone("Road", "road", {0, -0.5f, 0}, {20, 1, 20}, true);
    step(0.6f);
    EXPECT_LT(glm::length(body(car).angularVelocity()), 0.5f);
}

}  // namespace
