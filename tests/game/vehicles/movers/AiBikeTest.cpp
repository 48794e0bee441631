#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/packages/vehicles/BikeController.h"
#include "game/vehicles/movers/AIpts.h"
#include "game/vehicles/movers/bikeAI1.h"
#include "game/vehicles/movers/bikeAIv2.h"
#include "support/TestWorld.h"

namespace {

constexpr float kFrame = 1.0f / 64.0f;

// The riders' bikes here carry the package's controller but no body, so they
// stand where they are put and turn only when a rider turns them: what the
// riders do is all there is to see.
struct Riders : ::testing::Test {
    std::unique_ptr<eng::World> w;
    eng::GameObject* store = nullptr;
    game::AIpts* pts = nullptr;

    void SetUp() override {
        game::AIpts::ResetForTests();
        w = test::makeWorld();
    }
    void TearDown() override {
        w.reset();
        game::AIpts::ResetForTests();
    }
    // The store with its waypoints (position, yaw, tag); created when asked, so
    // tests choose whether it comes before or after the bikes.
    game::AIpts& makeStore(std::initializer_list<std::tuple<eng::Vec3, float, const char*>> points) {
        store = w->createObject("Waypoints");
        pts = store->addComponent<game::AIpts>();
        pts->turnPoints_offset = 4.0f;
        pts->time_to_recover_MIN = 1.0f;
        pts->time_to_recover_MAX = 3.0f;
        pts->distanceFindFromPoint = 20.0f;
        int k = 0;
        for (const auto& [at, yaw, tag] : points) {
            // Roots keep their angles exactly as written.
            eng::GameObject* p = w->createObject("Point" + std::to_string(k++));
            p->transform().setPosition(at);
            p->transform().setEulerAngles({0, yaw, 0});
            p->setTag(tag);
            pts->AI_points_give.push_back(p);
        }
        return *pts;
    }
    template <class Rider>
    Rider& rider(eng::Vec3 at = {0, 0, 0}, float yaw = 0.0f) {
        eng::GameObject* g = w->createObject("AiBike");
        g->transform().setPosition(at);
        g->transform().setEulerAngles({0, yaw, 0});
        g->addComponent<eng::BikeController>();
        return *g->addComponent<Rider>();
    }
    static eng::BikeController& bike(eng::Behaviour& r) { return *r.getComponent<eng::BikeController>(); }
    static float yaw(eng::Behaviour& r) { return eng::wrap360(r.transform()->eulerAngles().y); }
    static void setYaw(eng::Behaviour& r, float y) { r.transform()->setEulerAngles({0, y, 0}); }
    // Takes a case's rider and store away.
    void clear(eng::Behaviour& r) {
        w->destroy(r.gameObject());
        w->destroy(store);
        for (auto& p : pts->AI_points_give) w->destroy(p);
        w->frame(kFrame);
        game::AIpts::ResetForTests();
    }
    void frames(int n) {
        for (int k = 0; k < n; ++k) w->frame(kFrame);
    }
    void step(float seconds) { test::run(*w, seconds, kFrame); }
};

// A store whose one waypoint lies far off, so no waypoint is reached.
constexpr eng::Vec3 kFarAway{0, 0, 500};

TEST_F(Riders, StartValuesComeFromTheWorldsRandomSource) {
    struct Case {
        bool second;  // bikeAIv2
        double throttle, power, limit;
        float wantThrottle, wantPower, wantLimit;
    };
    const Case cases[] = {
        {false, 0.0, 0.0, 0.0, 0.68f, 25.0f, 35.0f},
        {false, 1.0, 1.0, 1.0, 1.0f, 35.0f, 50.0f},  // 1.1 drives as 1
        {true, 1.0, 0.5, 1.0, 1.0f, 30.0f, 55.0f},
        {true, 0.5, 1.0, 0.0, 0.89f, 35.0f, 35.0f},
    };
    makeStore({{kFarAway, 0.0f, "turn_straight"}});
    for (const Case& k : cases) {
        w->random().script({k.throttle, k.power, k.limit});
        eng::Behaviour* r = k.second ? static_cast<eng::Behaviour*>(&rider<game::bikeAIv2>({3, 0, 4}))
                                     : static_cast<eng::Behaviour*>(&rider<game::bikeAI1>({3, 0, 4}));
        w->frame(kFrame);
        EXPECT_NEAR(bike(*r).forwardThrottle, k.wantThrottle, 1e-5f) << k.second;
        EXPECT_FLOAT_EQ(bike(*r).enginePower, k.wantPower) << k.second;
        EXPECT_FLOAT_EQ(bike(*r).maxForwardSpeed, k.wantLimit) << k.second;
        const eng::Vec3 vold = k.second ? static_cast<game::bikeAIv2*>(r)->vold : static_cast<game::bikeAI1*>(r)->vold;
        EXPECT_EQ(vold, eng::Vec3(3, 0, 14)) << k.second;
        w->destroy(r->gameObject());
    }
}

// bikeAIv2 takes the store's tuning at once, bikeAI1 a tenth of a second later:
// with the store after the bikes in scene order only bikeAI1 sees it.
TEST_F(Riders, TuningIsCopiedAtDifferentMoments) {
    auto& first = rider<game::bikeAI1>();
    auto& second = rider<game::bikeAIv2>();
    makeStore({{kFarAway, 0.0f, "turn_straight"}});
    w->frame(kFrame);
    EXPECT_FLOAT_EQ(first.distanceFindFromPoint, 25.0f);
    EXPECT_FLOAT_EQ(second.distanceFindFromPoint, 0.0f);
    EXPECT_FLOAT_EQ(second.turnPoints_offset, 0.0f);
    step(0.05f);
    EXPECT_FLOAT_EQ(first.distanceFindFromPoint, 25.0f);
    step(0.07f);
    EXPECT_FLOAT_EQ(first.distanceFindFromPoint, 20.0f);
    EXPECT_FLOAT_EQ(first.turnPoints_offset, 4.0f);
    EXPECT_FLOAT_EQ(first.time_to_recover_MIN, 1.0f);
    EXPECT_FLOAT_EQ(first.time_to_recover_MAX, 3.0f);

    auto& late = rider<game::bikeAIv2>();  // after the store: it gets the values
    w->frame(kFrame);
    EXPECT_FLOAT_EQ(late.distanceFindFromPoint, 20.0f);
    EXPECT_FLOAT_EQ(late.time_to_recover_MAX, 3.0f);
}

// The first stuck test measures from 10 units ahead of the start, so a bike
// that never moves is first found stuck on the second test.
TEST_F(Riders, AStandingBikeIsFirstStuckOnTheSecondTest) {
    makeStore({{kFarAway, 0.0f, "turn_straight"}});
    auto& first = rider<game::bikeAI1>({0, 0, 0}, 30.0f);
    auto& second = rider<game::bikeAIv2>({5, 0, 0}, 30.0f);
    frames(199);
    EXPECT_FLOAT_EQ(yaw(second), 30.0f);
    frames(1);
    EXPECT_FLOAT_EQ(yaw(second), 300.0f);  // -90
    frames(99);
    EXPECT_FLOAT_EQ(yaw(first), 30.0f);
    EXPECT_FLOAT_EQ(yaw(second), 300.0f);
    frames(1);
    EXPECT_FLOAT_EQ(yaw(first), 110.0f);  // +80
    EXPECT_EQ(first.flag_vold, 1);
    EXPECT_FLOAT_EQ(yaw(second), 210.0f);  // and again on every further test
}

TEST_F(Riders, MovedFarEnoughBetweenTestsIsNotStuck) {
    struct Case {
        bool second;
        float moved;
        bool stuck;
    };
    const Case cases[] = {
        {false, 1.0f, false}, {false, 0.99f, true}, {true, 0.5f, false}, {true, 0.49f, true},
    };
    makeStore({{kFarAway, 0.0f, "turn_straight"}});
    for (const Case& k : cases) {
        eng::Behaviour* r = k.second ? static_cast<eng::Behaviour*>(&rider<game::bikeAIv2>())
                                     : static_cast<eng::Behaviour*>(&rider<game::bikeAI1>());
        const int every = k.second ? 100 : 150;
        frames(every);  // the first test takes the start as its reference
        ASSERT_FLOAT_EQ(yaw(*r), 0.0f);
        r->transform()->setPosition({k.moved, 0, 0});
        frames(every);
        EXPECT_EQ(yaw(*r) != 0.0f, k.stuck) << k.second << " " << k.moved;
        w->destroy(r->gameObject());
        w->frame(kFrame);
    }
}

TEST_F(Riders, ZeroThrottleIsNeverStuckForTheFirstRider) {
    makeStore({{kFarAway, 0.0f, "turn_straight"}});
    auto& r = rider<game::bikeAI1>();
    w->frame(kFrame);
    bike(r).forwardThrottle = 0.0f;
    frames(1000);
    EXPECT_EQ(r.flag_vold, 0);
    EXPECT_FLOAT_EQ(yaw(r), 0.0f);
}

// Stuck events take turns: +80, a re-aim at the current waypoint that repeats
// itself at random intervals, +80 again, and one more re-aim chain.
TEST_F(Riders, FirstRiderAlternatesTurningAsideAndReAiming) {
    makeStore({{{100, 0, 100}, 0.0f, "turn_straight"}});  // at 45 degrees from the bike
    auto& r = rider<game::bikeAI1>({0, 0, 0}, 10.0f);
    frames(300);
    EXPECT_FLOAT_EQ(yaw(r), 90.0f);

    // Offsets at the middle of their range (none), then a delay from 1 to 3 s at its middle.
    w->random().script({0.5, 0.5, 0.5});
    frames(150);
    EXPECT_EQ(r.flag_vold, 2);
    EXPECT_NEAR(yaw(r), 45.0f, 1e-3f);
    EXPECT_NEAR(r.transform()->eulerAngles().z, 0.0f, 1e-4f);

    setYaw(r, 200.0f);
    w->random().script({1.0, 0.0, 0.0});  // the next re-aim: x + 4, z - 4, then 1 s
    step(1.9f);
    EXPECT_FLOAT_EQ(yaw(r), 200.0f);
    step(0.2f);
    EXPECT_NEAR(yaw(r), glm::degrees(std::atan2(104.0f, 96.0f)), 1e-3f);

    setYaw(r, 0.0f);
    w->random().script({1.0});  // the chain's own next delay: 3 s, past the next stuck test
    frames(150 - (r.count % 150));
    EXPECT_EQ(r.flag_vold, 3);
    EXPECT_FLOAT_EQ(yaw(r), 80.0f);
}

// Reaching a waypoint starts a turn by its tag; reaching one while turning still moves on.
TEST_F(Riders, FirstRiderTurnsByTheWaypointsTag) {
    struct Case {
        const char* tag;
        float steering;
    };
    const Case cases[] = {{"turn_left", -1.0f}, {"turn_right", 1.0f}, {"turn_straight", 0.3f}, {"Untagged", 0.3f}};
    for (const Case& k : cases) {
        makeStore({{{0, 0, 10}, 90.0f, k.tag}, {{0, 0, 15}, 90.0f, "turn_left"}, {kFarAway, 0.0f, "turn_left"}});
        auto& r = rider<game::bikeAI1>();
        w->frame(kFrame);
        bike(r).steering = 0.3f;
        frames(3);
        EXPECT_EQ(r.index, 0) << k.tag;
        w->frame(kFrame);  // the fifth
        EXPECT_EQ(r.index, 1) << k.tag;
        EXPECT_TRUE(r.check_direction) << k.tag;
        EXPECT_FLOAT_EQ(bike(r).forwardThrottle, 0.1f) << k.tag;
        EXPECT_FLOAT_EQ(bike(r).steering, k.steering) << k.tag;
        frames(5);
        EXPECT_EQ(r.index, 2) << k.tag;                      // the next one, also within reach
        EXPECT_FLOAT_EQ(bike(r).steering, k.steering) << k.tag;  // but no new turn
        clear(r);
    }
}

// Yaws are compared from 0 to 360 with no wrap-around, strictly inside half a degree.
TEST_F(Riders, FirstRiderStraightensWhenAlignedWithTheWaypointPassed) {
    struct Case {
        float bikeYaw, pointYaw;
        bool aligned;
    };
    const Case cases[] = {
        {10.0f, 10.4f, true}, {10.0f, 9.6f, true}, {10.0f, 10.5f, false}, {10.5f, 10.0f, false},
        {359.8f, 0.1f, false}, {0.1f, 359.8f, false}, {-0.2f, 359.9f, true},  // -0.2 reads 359.8
    };
    for (const Case& k : cases) {
        makeStore({{{0, 0, 10}, k.pointYaw, "turn_left"}, {kFarAway, 0.0f, "turn_left"}});
        auto& r = rider<game::bikeAI1>({0, 0, 0}, k.bikeYaw);
        frames(5);
        EXPECT_EQ(r.check_direction, !k.aligned) << k.bikeYaw << " " << k.pointYaw;
        if (k.aligned) {
            EXPECT_FLOAT_EQ(bike(r).steering, 0.0f);
            EXPECT_FLOAT_EQ(bike(r).forwardThrottle, 0.8f);
            EXPECT_EQ(r.transform()->eulerAngles(), eng::Vec3(0, k.pointYaw, 0));
            w->random().script({0.0});  // the chain's second step
            step(0.32f);
            EXPECT_FLOAT_EQ(bike(r).forwardThrottle, 0.9f);
            step(0.32f);
            EXPECT_FLOAT_EQ(bike(r).forwardThrottle, 0.68f);
        } else {
            EXPECT_FLOAT_EQ(bike(r).steering, -1.0f);
            EXPECT_FLOAT_EQ(bike(r).forwardThrottle, 0.1f);
        }
        clear(r);
    }
}

// One waypoint: reaching it wraps the index to 0, so the heading test of the
// same pass does not run and the steering stands as the difference chose it.
TEST_F(Riders, SecondRiderSteersByTheHeadingDifference) {
    struct Case {
        float bikeYaw, pointYaw, steering;
    };
    const Case cases[] = {
        {10.0f, 9.5f, 0.0f}, {10.0f, 10.5f, 0.0f}, {10.0f, 9.0f, -1.0f}, {10.0f, 11.0f, 1.0f},
        {359.8f, 0.1f, -1.0f}, {0.1f, 359.8f, 1.0f},
    };
    for (const Case& k : cases) {
        makeStore({{{0, 0, 10}, k.pointYaw, "turn_right"}});  // tags are not read
        auto& r = rider<game::bikeAIv2>({0, 0, 0}, k.bikeYaw);
        frames(5);
        EXPECT_EQ(r.index, 0);
        EXPECT_TRUE(r.check_direction);
        EXPECT_FLOAT_EQ(bike(r).forwardThrottle, 0.1f);
        EXPECT_FLOAT_EQ(bike(r).steering, k.steering) << k.bikeYaw << " " << k.pointYaw;
        clear(r);
    }
}

// 359.8 against 0.1 turns the long way, left, until the yaw is below 5.1.
TEST_F(Riders, SecondRiderTurnsTheLongWayAndStraightensWithinFiveDegrees) {
    makeStore({{{0, 0, 10}, 0.1f, "turn_straight"}, {kFarAway, 0.0f, "turn_straight"}});
    auto& r = rider<game::bikeAIv2>({0, 0, 0}, 359.8f);
    frames(5);
    EXPECT_EQ(r.index, 1);
    EXPECT_FLOAT_EQ(bike(r).steering, -1.0f);
    for (float y : {180.0f, 20.0f, 5.2f}) {
        setYaw(r, y);
        frames(5);
        EXPECT_FLOAT_EQ(bike(r).steering, -1.0f) << y;
        EXPECT_FLOAT_EQ(bike(r).forwardThrottle, 0.1f) << y;
    }
    setYaw(r, 5.0f);
    frames(5);
    EXPECT_FLOAT_EQ(bike(r).steering, 0.0f);
    EXPECT_FLOAT_EQ(bike(r).forwardThrottle, 0.8f);
    EXPECT_EQ(r.transform()->eulerAngles(), eng::Vec3(0, 0.1f, 0));
    // Still turning: each further pass starts another chain until the first chain's last step.
    step(0.75f);
    EXPECT_TRUE(r.check_direction);
    step(0.1f);
    EXPECT_FALSE(r.check_direction);
}

TEST_F(Riders, AnEmptyStoreLeavesTheRidersRidingStraight) {
    makeStore({});
    auto& first = rider<game::bikeAI1>();
    auto& second = rider<game::bikeAIv2>({5, 0, 0});
    w->random().script({0.5, 0.0, 0.0, 0.5, 0.0, 0.0});
    frames(700);  // two stuck events each: a turn and a re-aim that has nothing to aim at
    EXPECT_EQ(first.index, 0);
    EXPECT_EQ(second.index, 0);
    EXPECT_FALSE(first.check_direction);
    EXPECT_FALSE(second.check_direction);
    EXPECT_EQ(first.flag_vold, 3);
    EXPECT_FLOAT_EQ(yaw(first), 160.0f);
    EXPECT_FALSE(first.isInvoking("dont_change_my_rot"));
}

}  // namespace
