/*
 * Drives a PathMover along a spline in a small test world, frame by frame, and compares where it
 * stands with distances worked out by hand. The fixture links a path, a mover and a StopLog. The
 * mover reads the path and its waypoint events, the events call StopLog's operations by name, and
 * those read or pause the mover through its reference. Settings are written before the frames that
 * should use them, and the checks follow those frames. Cases that need a clean start call SetUp
 * again, which swaps in a new world. The scene test at the end builds the same kind of setup from
 * JSON instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Register.h"
#include "engine/packages/path/PathMover.h"
#include "support/TestWorld.h"

using eng::PathLoop;
using eng::PathMover;
using eng::SplinePath;
using eng::Vec3;

namespace {

// Writes down the stops it is told about; "hold" pauses the mover named in `mover`.
struct StopLog : eng::Behaviour {
    std::vector<std::string> calls;
    // Has to be set before an event fires, since both operations go through it. The fixture does
    // so in SetUp, the scene test by hand after loading.
    eng::Ref<PathMover> mover;
    // The rounded x goes into the entry, so one string shows both that the call came and where the
    // mover was: 10.0 gives "reached@10".
    void reached() { calls.push_back("reached@" + std::to_string(std::lround(mover->transform()->position().x))); }
    void hold() {
        calls.push_back("hold");
        // A length of 0 means a pause with no end of its own; it lasts until resume() is called.
        mover->pause(0);
    }
};

}  // namespace

// The strings registered here are the ones that waypoint events and the scene file's "op" use, so
// renaming one breaks those tests.
ENG_COMPONENT_NAMED(StopLog, eng::Behaviour, "StopLog") {
    c.op("reached", &StopLog::reached);
    c.op("hold", &StopLog::hold);
}

namespace {

// A mover on a straight path along x through 0, 10 and 20, at 5 units a second,
// so that the curve is the line itself and positions are easy to check.
struct PathFixture : ::testing::Test {
    std::unique_ptr<eng::World> w = test::makeWorld();
    SplinePath* path = nullptr;
    PathMover* mover = nullptr;
    StopLog* log = nullptr;

    // Also called from inside tests that loop over cases. Assigning w destroys the previous world,
    // so the raw pointers below must all be set again, and a pointer kept from an earlier case
    // must not be used.
    void SetUp() override {
        w = test::makeWorld();
        path = w->createObject("Path")->addComponent<SplinePath>();
        path->points = {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}};
        mover = w->createObject("Bus")->addComponent<PathMover>();
        mover->path = path;
        mover->speed = 5.0f;
        log = w->createObject("Log")->addComponent<StopLog>();
        log->mover = mover;
    }
    float x() const { return mover->transform()->position().x; }
    // 0.02 s frames land exactly on whole and half seconds.
    void run(float seconds) { test::run(*w, seconds, 0.02f); }
};

// At 5 units a second the mover is at 5 after 1 s and at 15 after 3 s. After 5 s it would be at
// 25, but the path ends at 20, so it is held there and the movement is over.
TEST_F(PathFixture, TravelsAtItsSpeedAndStopsAtTheLastWaypoint) {
    run(1.0f);
    EXPECT_NEAR(x(), 5.0f, 1e-3f);
    EXPECT_NEAR(mover->transform()->forward().x, 1.0f, 1e-4f);  // faces the way it goes
    run(2.0f);
    EXPECT_NEAR(x(), 15.0f, 1e-3f);
    EXPECT_TRUE(mover->isMoving());
    run(2.0f);
    EXPECT_NEAR(x(), 20.0f, 1e-4f);
    EXPECT_FALSE(mover->isMoving());
    // Waypoints count from 0, so 2 is the third and last.
    EXPECT_EQ(mover->lastWaypoint(), 2);
}

TEST_F(PathFixture, FollowsACurveThroughEveryWaypoint) {
    path->points = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
    // With frames of 0.002 s this gives 0.2 units a frame, fine enough for some frame to fall
    // close to each waypoint.
    mover->speed = 100.0f;
    std::vector<Vec3> seen;
    do {
        w->frame(0.002f);
        // The limit of 1000 frames, or 200 units of travel, ends the loop even if the mover never
        // stops; the assertion after it then reports the failure.
        seen.push_back(mover->transform()->position());
    } while (mover->isMoving() && seen.size() < 1000);
    ASSERT_FALSE(mover->isMoving());
    for (const Vec3& p : path->points) {
        float nearest = 1e9f;
        for (const Vec3& s : seen) nearest = std::min(nearest, glm::length(s - p));
        // The bound is a little more than one frame's 0.2 units, because a waypoint usually falls
        // between two frames.
        EXPECT_LT(nearest, 0.25f) << p.x << "," << p.z;
    }
    // Steady speed along the curve: equal frames cover equal arcs.
    EXPECT_NEAR(glm::length(seen[11] - seen[10]), 0.2f, 0.01f);
}

// A speed of zero or below holds the mover in place without ending the movement, and a negative
// speed does not drive it backwards. That is why isMoving() is expected to be true in the standing
// cases too.
TEST_F(PathFixture, SpeedRules) {
    struct Case {
        const char* name;
        float speed;
        float after1s;
    };
    const Case cases[] = {{"stands at 0", 0.0f, 0.0f}, {"stands below 0", -3.0f, 0.0f}, {"moves at 2", 2.0f, 2.0f}};
    for (const Case& c : cases) {
        SetUp();
        mover->speed = c.speed;
        run(1.0f);
        EXPECT_NEAR(x(), c.after1s, 1e-3f) << c.name;
        EXPECT_TRUE(mover->isMoving()) << c.name;
    }
}

// Distances add up from where the mover is, without a restart: 5 after the first second, plus 10 *
// 0.5 = 10, plus 2 = 12, plus nothing at speed 0, plus 4 = 16.
TEST_F(PathFixture, ChangingTheSpeedRetimesTheRunningMovement) {
    run(1.0f);
    mover->changeSpeed(10.0f);
    run(0.5f);
    EXPECT_NEAR(x(), 10.0f, 1e-3f);
    mover->speed = 2.0f;  // written directly
    run(1.0f);
    EXPECT_NEAR(x(), 12.0f, 1e-3f);
    mover->changeSpeed(0.0f);
    run(1.0f);
    EXPECT_NEAR(x(), 12.0f, 1e-3f);
    mover->changeSpeed(4.0f);  // from standing still, no restart
    run(1.0f);
    EXPECT_NEAR(x(), 16.0f, 1e-3f);
}

TEST_F(PathFixture, PauseUntilResumedAndIdempotentCalls) {
    run(1.0f);
    mover->pause(0);
    run(2.0f);
    EXPECT_NEAR(x(), 5.0f, 1e-3f);
    EXPECT_TRUE(mover->isPaused());
    // Neither enabling nor a new speed ends a pause; pausing again changes nothing.
    mover->setEnabled(false);
    mover->setEnabled(true);
    mover->changeSpeed(10.0f);
    mover->pause(0);
    run(1.0f);
    EXPECT_NEAR(x(), 5.0f, 1e-3f);
    mover->resume();
    // The second resume must change nothing: half a second at the new speed of 10 adds 5 units to
    // the 5 already covered.
    mover->resume();
    run(0.5f);
    EXPECT_NEAR(x(), 10.0f, 1e-3f);
    EXPECT_FALSE(mover->isPaused());
}

TEST_F(PathFixture, TimedPauseEndsByItselfAndIsNotExtendedByASecondPause) {
    run(1.0f);
    mover->pause(1.0f);
    run(0.5f);
    mover->pause(5.0f);  // already paused: the first pause still ends after 1 s
    run(0.5f);
    EXPECT_NEAR(x(), 5.0f, 1e-3f);
    run(1.0f);
    EXPECT_FALSE(mover->isPaused());
    EXPECT_NEAR(x(), 10.0f, 0.11f);  // within a frame of the pause's end
}

TEST_F(PathFixture, PausedOnGameTimeAndFrozenWhileDisabled) {
    run(1.0f);
    mover->pause(1.0f);
    w->time().setTimeScale(0.0f);
    // With the time scale at 0, three seconds of frames add no game time, so the one-second pause
    // has not run out.
    run(3.0f);
    EXPECT_TRUE(mover->isPaused());
    w->time().setTimeScale(1.0f);
    mover->resume();
    mover->setEnabled(false);
    run(1.0f);
    EXPECT_NEAR(x(), 5.0f, 1e-3f);
    mover->setEnabled(true);
    // Time spent disabled is not made up for: the mover goes from 5 to 10, not to 15.
    run(1.0f);
    EXPECT_NEAR(x(), 10.0f, 1e-3f);
}

TEST_F(PathFixture, SettingAPathStopsAssignsAndStartsEvenWhenPaused) {
    run(1.0f);
    mover->pause(0);
    auto* other = w->createObject("Other")->addComponent<SplinePath>();
    other->points = {{0, 0, 50}, {0, 0, 60}};
    // The mover is placed on the new path's first waypoint within this call, so z is 50 before any
    // frame has run.
    mover->setPath(other);
    EXPECT_FALSE(mover->isPaused());
    EXPECT_NEAR(mover->transform()->position().z, 50.0f, 1e-4f);
    run(1.0f);
    EXPECT_NEAR(mover->transform()->position().z, 55.0f, 1e-3f);
    // By name, as scenes and events do it, with the path's object.
    mover->call("setPath", eng::Ref<eng::GameObject>(path->gameObject()));
    run(1.0f);
    EXPECT_NEAR(x(), 5.0f, 1e-3f);
}

TEST_F(PathFixture, WaypointEventsCallOperationsByNameAndMayPauseOnTheSpot) {
    // Both events of waypoint 1 run in list order, so the stop is logged before "hold" pauses the
    // mover.
    path->events = {{1, log->gameObject(), "reached"}, {1, log->gameObject(), "hold"}, {2, log->gameObject(), "reached"}};
    mover->speed = 7.0f;  // frames do not land on the waypoint
    run(3.0f);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"reached@10", "hold"}));
    // A frame covers 0.14 units, so frame 71 ends at 9.94 and frame 72 would end at 10.08. The
    // pause made during the event has to cut that frame short at 10.
    EXPECT_NEAR(x(), 10.0f, 1e-4f);  // held at the stop, not a frame past it
    mover->resume();
    run(3.0f);
    EXPECT_EQ(log->calls.back(), "reached@20");
}

// Against a path of 20 units, 28 units of travel give three results. None stays at 20. Loop starts
// over and reaches 8, reporting the stop at 20 and then the one at 0. PingPong turns round and
// comes back to 12, reporting the turning point once and not yet the stop at 10.
TEST_F(PathFixture, LoopModes) {
    struct Case {
        PathLoop loop;
        float after5_6s;  // 28 units travelled
        std::vector<std::string> stops;
    };
    const Case cases[] = {
        {PathLoop::None, 20.0f, {"reached@0", "reached@10", "reached@20"}},
        {PathLoop::Loop, 8.0f, {"reached@0", "reached@10", "reached@20", "reached@0"}},
        {PathLoop::PingPong, 12.0f, {"reached@0", "reached@10", "reached@20"}},
    };
    for (const Case& c : cases) {
        SetUp();
        mover->loop = c.loop;
        // Waypoint 0 gets an event as well, which shows that setting off counts as reaching the
        // first stop.
        for (int i = 0; i < 3; ++i) path->events.push_back({i, log->gameObject(), "reached"});
        run(5.6f);
        EXPECT_NEAR(x(), c.after5_6s, 1e-3f) << static_cast<int>(c.loop);
        EXPECT_EQ(log->calls, c.stops) << static_cast<int>(c.loop);
    }
}

TEST_F(PathFixture, ClosedPathLoopsWithoutAJump) {
    path->points = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
    path->closed = true;
    mover->loop = PathLoop::Loop;
    mover->speed = 20.0f;
    float largestStep = 0;
    Vec3 prev = mover->transform()->position();
    for (int i = 0; i < 300; ++i) {
        w->frame(0.02f);
        Vec3 p = mover->transform()->position();
        // The first frame is left out because prev was read before any frame had run. From then
        // on, a jump from the last point to the first would show up as a step of about 10 units.
        if (i > 0) largestStep = std::max(largestStep, glm::length(p - prev));
        prev = p;
    }
    EXPECT_TRUE(mover->isMoving());
    EXPECT_LT(largestStep, 0.41f);  // 20 units/s over 0.02 s, never a jump back
}

// The waypoints are named scene objects 8 units apart along z. At speed 4 for 2.5 s the boat
// travels 10 units, so it turns at B and is back at z = 6. Both stops have x = 5, hence
// "reached@5".
TEST(PathMoverScene, ReadsPathsEventsAndLoopModeFromSceneData) {
    auto w = test::makeWorld();
    test::TempDir dir;
    dir.write("s.json", R"({ "objects": [
        { "name": "A", "position": [5, 0, 0] },
        { "name": "B", "position": [5, 0, 8] },
        { "name": "Route", "components": [ { "type": "SplinePath", "fields": {
            "waypoints": ["A", "B"],
            "events": [ { "waypoint": 1, "target": "Map", "op": "reached" } ] } } ] },
        { "name": "Map", "components": [ { "type": "StopLog" } ] },
        { "name": "Boat", "components": [ { "type": "PathMover", "fields": {
            "path": "Route", "speed": 4, "loop": "pingPong" } } ] } ] })");
    std::string error;
    ASSERT_TRUE(w->loadSceneFile(dir.file("s.json"), &error)) << error;
    auto* mover = w->find("Boat")->getComponent<PathMover>();
    auto* log = w->find("Map")->getComponent<StopLog>();
    // The scene data does not fill in this reference, so it must be set before the first frame can
    // reach a stop.
    log->mover = mover;
    EXPECT_EQ(mover->loop, PathLoop::PingPong);
    test::run(*w, 2.5f, 0.02f);
    EXPECT_EQ(log->calls, std::vector<std::string>{"reached@5"});
    EXPECT_NEAR(mover->transform()->position().z, 6.0f, 1e-3f);  // 10 units: to 8 and back 2

    dir.write("bad.json", R"({ "objects": [ { "name": "M", "components": [
        { "type": "PathMover", "fields": { "loop": "bounce" } } ] } ] })");
    // An unknown loop name makes the whole load fail, with the field's name in the error text,
    // rather than falling back to a default mode.
    EXPECT_FALSE(w->loadSceneFile(dir.file("bad.json"), &error));
    EXPECT_NE(error.find("loop"), std::string::npos) << error;
}

}  // namespace
