// Ray casts: the first hit along a ray, triggers included, and against one collider.
#include "PhysicsFixture.h"
#include "engine/render/Renderer.h"

namespace phys {
namespace {

using eng::Vec3;

class RaycastTest : public PhysicsTest {
protected:
    // Shared by the tests and overwritten by successive casts, so check it before casting again.
    eng::RaycastHit hit;
    // Down the x axis: a trigger at 5, a wall at 10, a moving body at 15.
    void SetUp() override {
        // Unit boxes put the near faces half a unit before the centres, at 4.5, 9.5 and 14.5; the
        // distances in the tests come from these.
        box(object("station", {5, 0, 0}), {1, 1, 1}, true)->gameObject()->setTag("Complete");
        box(object("wall", {10, 0, 0}));
        // The car has a body but no collider of its own; its child "door" carries the shape. That
        // lets the tests tell the collider's object from the body's.
        eng::GameObject* car = object("car", {15, 0, 0});
        body(car, false, false);
        box(object("door", {15, 0, 0}, car));
    }
};

struct Cast {
    const char* name;
    Vec3 origin, direction;
    float maxDistance;
    const char* hits;  // empty: nothing
    float distance;
};

class RaycastCases : public RaycastTest, public ::testing::WithParamInterface<Cast> {};

TEST_P(RaycastCases, ReturnsTheFirstHit) {
    const Cast& k = GetParam();
    bool got = physics().raycast(k.origin, k.direction, hit, k.maxDistance);
    // hits is turned into a string so that its text is compared and not its address.
    ASSERT_EQ(got, std::string(k.hits) != "") << k.name;
    if (!got) return;
    EXPECT_EQ(hit.gameObject()->name(), k.hits);
    EXPECT_NEAR(hit.distance, k.distance, 1e-3f);
    EXPECT_NEAR(glm::length(hit.point - (k.origin + glm::normalize(k.direction) * k.distance)), 0.0f, 1e-3f);
    // -1 means the face looks straight back at the ray, which fits these cases because the rays
    // that hit run along x into upright faces.
    EXPECT_NEAR(glm::dot(hit.normal, glm::normalize(k.direction)), -1.0f, 1e-3f);
}

// A direction of length 7 must still give 4.5, not 4.5 / 7. A reach of 4.4 ends just short of the
// station's face. From inside the station the next face is the wall's, 9.5 - 5 = 4.5 away, and
// from inside the door going back it is 15 - 10.5 = 4.5.
INSTANTIATE_TEST_SUITE_P(
    Rays, RaycastCases,
    ::testing::Values(Cast{"TriggerFirst", {0, 0, 0}, {1, 0, 0}, 100, "station", 4.5f},
                      Cast{"DirectionNeedNotBeUnit", {0, 0, 0}, {7, 0, 0}, 100, "station", 4.5f},
                      Cast{"TooShort", {0, 0, 0}, {1, 0, 0}, 4.4f, "", 0},
                      Cast{"StartsInsideTheTrigger", {5, 0, 0}, {1, 0, 0}, 100, "wall", 4.5f},
                      Cast{"StartsInsideABodysPart", {15, 0, 0}, {-1, 0, 0}, 100, "wall", 4.5f},
                      Cast{"BodyChild", {12, 0, 0}, {1, 0, 0}, 100, "door", 2.5f},
                      Cast{"Backwards", {20, 0, 0}, {-1, 0, 0}, 100, "door", 4.5f},
                      Cast{"Miss", {0, 3, 0}, {1, 0, 0}, 100, "", 0},
                      Cast{"ZeroDirection", {0, 0, 0}, {0, 0, 0}, 100, "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RaycastTest, HitNamesTheBodyOfAChildCollider) {
    ASSERT_TRUE(physics().raycast({12, 0, 0}, {1, 0, 0}, hit));
    eng::GameObject* car = w->find("car");
    EXPECT_EQ(hit.rigidbody(), car->getComponent<eng::Rigidbody>());
    // transform() is the body's when there is one, although gameObject() names the child "door"
    // for the same ray. Without a body, as for the station, it is that of the collider's own
    // object.
    EXPECT_EQ(hit.transform(), &car->transform());
    ASSERT_TRUE(physics().raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.rigidbody(), nullptr);
    EXPECT_EQ(hit.transform(), &w->find("station")->transform());
    EXPECT_TRUE(hit.collider->compareTag("Complete"));
}

TEST_F(RaycastTest, SeesCollidersAsTheyAreNow) {
    eng::GameObject* post = object("post", {2, 0, 0});
    eng::BoxCollider* c = box(post);
    ASSERT_TRUE(physics().raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider, c);
    // Disabling takes effect on the next cast, with neither a step nor a sync in between.
    c->setEnabled(false);
    ASSERT_TRUE(physics().raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.gameObject()->name(), "station");
    // A collider moved by code is where it was moved to after the next sync.
    w->find("wall")->transform().setPosition({3, 0, 0});
    physics().syncTransforms();
    ASSERT_TRUE(physics().raycast({0, 0, 0}, {1, 0, 0}, hit));
    // The wall's near face is now at 3 - 0.5 = 2.5, ahead of the station at 4.5.
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
}

TEST_F(RaycastTest, AgainstOneColliderIgnoresTheRest) {
    auto* wall = w->find("wall")->getComponent<eng::Collider>();
    ASSERT_TRUE(wall->raycast(eng::Ray{{0, 0, 0}, {1, 0, 0}}, hit, 100));
    EXPECT_EQ(hit.collider, wall);
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
    // The reach still applies when casting against one collider: the wall's face is at 9.5, beyond
    // 9.
    EXPECT_FALSE(wall->raycast(eng::Ray{{0, 0, 0}, {1, 0, 0}}, hit, 9));
    auto* door = w->find("door")->getComponent<eng::Collider>();
    ASSERT_TRUE(door->raycast(eng::Ray{{0, 0, 0}, {1, 0, 0}}, hit, 100));
    EXPECT_NEAR(hit.distance, 14.5f, 1e-3f);
}

TEST_F(RaycastTest, PointerPicksTheCollidersObject) {
    ASSERT_EQ(w->rayPicker(), &physics());
    // Picking returns the object that holds the collider, "door", and not the car that holds the
    // body.
    EXPECT_EQ(w->rayPicker()->pick(eng::Ray{{12, 0, 0}, {1, 0, 0}}, 100), w->find("door"));
    EXPECT_EQ(w->rayPicker()->pick(eng::Ray{{0, 5, 0}, {1, 0, 0}}, 100), nullptr);
}

std::shared_ptr<eng::Mesh> quad() {
    auto mesh = std::make_shared<eng::Mesh>();
    mesh->vertices = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
    mesh->triangles = {0, 2, 1, 0, 3, 2};  // facing up
    return mesh;
}

TEST_F(RaycastTest, HitsStaticMeshTrianglesFromTheFrontOnly) {
    // The collider must work with its own sharedMesh and, when that is left unset, with the mesh
    // of a MeshFilter on the same object, here added after the collider.
    for (bool fromFilter : {false, true}) {
        eng::GameObject* ground = object("ground", {0, -5, 0});
        // Scaled by 3 the quad reaches 3 from its centre, so the ray at 2.5 hits only if the scale
        // is applied.
        ground->transform().setLocalScale({3, 1, 3});
        auto* collider = ground->addComponent<eng::MeshCollider>();
        if (fromFilter) ground->addComponent<eng::MeshFilter>()->mesh = quad();
        else collider->sharedMesh = quad();
        ASSERT_TRUE(physics().raycast({2.5f, 0, 2.5f}, {0, -1, 0}, hit)) << fromFilter;
        EXPECT_EQ(hit.gameObject(), ground);
        EXPECT_NEAR(hit.distance, 5.0f, 1e-3f);
        EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
        EXPECT_FALSE(physics().raycast({0.5f, -10, 0.5f}, {0, 1, 0}, hit));
        // The second pass puts its ground in the same spot, so the first must be gone or the cast
        // could return the wrong object. The frame of length 0 lets the world process the removal
        // without moving time on.
        w->destroy(ground);
        w->frame(0);
    }
}
}  // namespace
}  // namespace phys
