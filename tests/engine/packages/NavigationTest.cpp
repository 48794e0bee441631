/*
 * Builds navigation meshes from box colliders and lets an agent walk on them. The fixture sets up
 * ground, wall and walker but leaves build() to the tests, which call it before giving a
 * destination. After that, running the world moves the agent, and the tests follow its position
 * and remaining distance. The last test loads a scene from JSON instead and expects the mesh to be
 * there without a call to build().
 */
#include <gtest/gtest.h>

#include <cmath>

#include "CarRig.h"
#include "engine/packages/nav/NavAgent.h"
#include "engine/packages/nav/NavMesh.h"
#include "support/TestWorld.h"

using eng::NavAgent;
using eng::NavMesh;
using eng::Vec3;

namespace {

// A 40 m square of ground with a wall across its middle, from x = -10 to 10 at
// z = 0, so that a walk from z = -8 to z = 8 has to go round one of its ends.
struct NavFixture : ::testing::Test {
    std::unique_ptr<eng::World> w = test::makeWorld();
    NavMesh& nav = w->service<NavMesh>();
    NavAgent* agent = nullptr;

    void SetUp() override {
        rig::ground(*w, 40.0f);
        auto* wall = w->createObject("Wall");
        wall->transform().setPosition({0, 1, 0});
        wall->addComponent<eng::BoxCollider>()->size = {20, 2, 1};
        agent = w->createObject("Walker")->addComponent<NavAgent>();
        agent->transform()->setPosition({0, 0, -8});
    }
    Vec3 pos() const { return agent->transform()->position(); }
    // The wall's footprint seen from above, half of 20 by half of 1. It tests the agent's centre
    // and leaves out its width.
    bool insideWall(const Vec3& p) const { return std::fabs(p.x) < 10.0f && std::fabs(p.z) < 0.5f; }
};

TEST_F(NavFixture, AgentReachesItsDestinationAroundAnObstacle) {
    ASSERT_TRUE(nav.build());
    ASSERT_TRUE(agent->setDestination({0, 0, 8}));
    const float start = agent->remainingDistance();
    // Twice the way from the start to a wall end, about 25.6 m. The straight line through the wall
    // would be 16 m.
    EXPECT_GT(start, 2.0f * std::sqrt(10.0f * 10.0f + 8.0f * 8.0f));  // round an end of the wall
    EXPECT_LT(start, 30.0f);
    bool crossed = false;
    float last = start;
    bool shrinking = true;
    for (int i = 0; i < 15 * 50; ++i) {
        w->frame(0.02f);
        // Checked in every frame, since a quick pass through the wall could fall between two
        // samples.
        crossed = crossed || insideWall(pos());
        const float left = agent->remainingDistance();
        // The distance is compared every 25 frames, or 0.5 s, with 5 cm to spare, so small rises
        // along the way do not count as turning back.
        if (i % 25 == 0) {
            shrinking = shrinking && left <= last + 0.05f;
            last = left;
        }
    }
    EXPECT_FALSE(crossed);
    EXPECT_TRUE(shrinking);
    EXPECT_LT(glm::length(pos() - Vec3(0, 0, 8)), 0.5f);
    EXPECT_LT(agent->remainingDistance(), 0.5f);
    EXPECT_NEAR(pos().y, 0.0f, 0.3f);  // on the ground's top
}

TEST_F(NavFixture, SpeedSetsThePaceAndMovingByCodeStartsAgainThere) {
    ASSERT_TRUE(nav.build());
    agent->transform()->setPosition({-15, 0, -15});
    agent->speed = 2.0f;
    ASSERT_TRUE(agent->setDestination({-15, 0, 15}));  // a clear straight line beyond the wall's end
    test::run(*w, 5.0f, 0.02f);
    const float walked = pos().z + 15.0f;
    // 5 s at 2 m/s is 10 m at most; the lower bound leaves time to get up to speed.
    EXPECT_GT(walked, 8.0f);
    EXPECT_LT(walked, 10.05f);  // never faster than 2 m/s
    EXPECT_GT(agent->transform()->forward().z, 0.9f);
    // The agent is moved in the middle of its walk and keeps its destination.
    agent->transform()->setPosition({15, 0, 10});
    test::run(*w, 0.5f, 0.02f);
    // In 0.5 s it can walk 1 m, so x stays above 14; going back to the old path would put it near
    // -15.
    EXPECT_GT(pos().x, 14.0f);  // walks from the new spot
    // The straight way from the new spot, about 30.4 m, less the 1 m walked since.
    EXPECT_NEAR(agent->remainingDistance(), glm::length(Vec3(-30, 0, 5)) - 1.0f, 1.5f);
}

TEST_F(NavFixture, DestinationsOffTheMeshAreRefusedAndStopHolds) {
    ASSERT_TRUE(nav.build());
    // The ground ends 20 m from the origin, so there is no mesh near this point. The refusal
    // leaves the agent without a destination.
    EXPECT_FALSE(agent->setDestination({200, 0, 200}));
    EXPECT_FALSE(agent->hasDestination());
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    ASSERT_TRUE(agent->setDestination({15, 0, -8}));
    test::run(*w, 1.0f, 0.02f);
    agent->stop();
    test::run(*w, 1.0f, 0.02f);  // slows down and stands
    const Vec3 p = pos();
    test::run(*w, 1.0f, 0.02f);
    EXPECT_LT(glm::length(pos() - p), 0.05f);
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
}

TEST(NavigationScene, MeshIsBuiltWhenASceneLoadsAndBodiesAndTriggersAreNoGround) {
    auto w = test::makeWorld();
    test::TempDir dir;
    dir.write("s.json", R"({ "objects": [
        { "name": "Ground", "position": [0, -0.5, 0],
          "components": [ { "type": "BoxCollider", "fields": { "size": [30, 1, 30] } } ] },
        { "name": "Crate", "position": [40, 0, 0], "components": [
          { "type": "Rigidbody", "fields": { "isKinematic": true } },
          { "type": "BoxCollider", "fields": { "size": [10, 1, 10] } } ] },
        { "name": "Zone", "position": [0, 0, 40],
          "components": [ { "type": "BoxCollider", "fields": { "size": [10, 1, 10], "isTrigger": true } } ] },
        { "name": "Walker", "position": [0, 0, -10], "components": [ { "type": "NavAgent", "fields": { "speed": 5 } } ] } ] })");
    std::string error;
    ASSERT_TRUE(w->loadSceneFile(dir.file("s.json"), &error)) << error;
    NavMesh* nav = w->findService<NavMesh>();
    ASSERT_NE(nav, nullptr);
    // The test has not called build(), so a mesh that is ready was built by the load.
    EXPECT_TRUE(nav->ready());
    Vec3 p;
    EXPECT_TRUE(nav->nearestPoint({0, 0, 5}, p));
    // The query lies right on the crate's top, and the ground ends at x = 15, too far off to
    // answer for it.
    EXPECT_FALSE(nav->nearestPoint({40, 0.5f, 0}, p));  // a body, not static ground
    EXPECT_FALSE(nav->nearestPoint({0, 0.5f, 40}, p));  // a trigger
    auto* agent = w->find("Walker")->getComponent<NavAgent>();
    ASSERT_TRUE(agent->setDestination({0, 0, 10}));
    // 20 m at 5 m/s take 4 s; the rest is for starting and slowing down.
    test::run(*w, 6.0f, 0.02f);
    EXPECT_LT(glm::length(agent->transform()->position() - Vec3(0, 0, 10)), 0.5f);
}

}  // namespace
