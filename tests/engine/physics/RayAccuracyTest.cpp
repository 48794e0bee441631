// Ray casts land on the surface to a tenth of a millimetre, for colliders of any
// size and kilometres from the origin, through every way a ray is cast: the world,
// one collider, and Bullet's world test that the vehicle wheels use.
#include <cmath>
#include <functional>
#include <limits>
#include <tuple>

#include "PhysicsFixture.h"
#include "engine/physics/Bullet.h"

namespace phys {
namespace {

using eng::Vec3;

// Distances are held to this everywhere; points get the wider slack(), which grows with the
// coordinate.
constexpr float kExact = 1e-4f;

// A coordinate far out cannot be stored finer than its float spacing.
float slack(float x) { return kExact + 2.0f * std::numeric_limits<float>::epsilon() * std::fabs(x); }

// What one ray should meet. The hit point is not stored: expectHit derives it as origin +
// direction * distance, which is why the direction must have unit length.
struct Expect {
    Vec3 origin, direction;  // direction of unit length
    float distance;
    Vec3 normal;
};

// Holds the checks shared by the suites below. Nothing here steps the world, so the casts have to
// see colliders straight after they are built.
class RayAccuracy : public PhysicsTest {
protected:
    // Casts the ray every way against `target`, which must be what it meets first.
    void expectHit(eng::Collider* target, const Expect& e) {
        eng::RaycastHit hit;
        const Vec3 point = e.origin + e.direction * e.distance;
        auto check = [&](const char* how, const Vec3& got, float distance, const Vec3& normal) {
            SCOPED_TRACE(how);
            EXPECT_NEAR(distance, e.distance, kExact);
            // The allowance is per axis: at a coordinate of 4800 it is about 1e-4 + 2 * 1.19e-7 *
            // 4800 = 0.00124, while an axis near 0 still gets 0.0001.
            for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], point[i], slack(point[i])) << "axis " << i;
            // For unit vectors the dot product is the cosine of the angle between them, so this
            // bounds the tilt and also rejects a normal of the wrong sign.
            EXPECT_NEAR(glm::dot(normal, e.normal), 1.0f, 1e-5f) << normal.x << " " << normal.y << " " << normal.z;
        };
        // The direction is deliberately three times too long. The world cast has to normalise it:
        // a distance counted in multiples of the direction would come out at a third of the
        // expected one.
        ASSERT_TRUE(physics().raycast(e.origin, e.direction * 3.0f, hit, 1000.0f));
        EXPECT_EQ(hit.collider, target);
        check("world", hit.point, hit.distance, hit.normal);

        ASSERT_TRUE(target->raycast(eng::Ray{e.origin, e.direction}, hit, 1000.0f));
        check("collider", hit.point, hit.distance, hit.normal);

        // Bullet casts along a segment and reports a fraction of it, so the segment must reach
        // past the target. For a hit at 2 the length is 52, the fraction 2/52, and fraction *
        // length gives 2 again.
        const float length = 50.0f + e.distance;
        btVector3 from = eng::bt::vec(e.origin), to = eng::bt::vec(e.origin + e.direction * length);
        btCollisionWorld::ClosestRayResultCallback cb(from, to);
        physics().dynamicsWorld().rayTest(from, to, cb);
        ASSERT_TRUE(cb.hasHit());
        check("bullet world", eng::bt::vec(cb.m_hitPointWorld), cb.m_closestHitFraction * length,
              glm::normalize(eng::bt::vec(cb.m_hitNormalWorld)));
    }

    // The counterpart of expectHit for the same three casts. The Bullet segment is direction *
    // 1000, so a unit direction gives it the same reach as the other two. The streamed values tell
    // how far away an unexpected hit was.
    void expectMiss(eng::Collider* target, const Vec3& origin, const Vec3& direction) {
        eng::RaycastHit hit;
        EXPECT_FALSE(physics().raycast(origin, direction, hit, 1000.0f)) << hit.distance;
        EXPECT_FALSE(target->raycast(eng::Ray{origin, direction}, hit, 1000.0f));
        btVector3 from = eng::bt::vec(origin), to = eng::bt::vec(origin + direction * 1000.0f);
        btCollisionWorld::ClosestRayResultCallback cb(from, to);
        physics().dynamicsWorld().rayTest(from, to, cb);
        EXPECT_FALSE(cb.hasHit()) << cb.m_closestHitFraction;
    }

    // A box whose top face is level at `top.y`, centred over `top`.
    eng::BoxCollider* slab(const Vec3& size, const Vec3& top) {
        // The object's position is the box centre, half a height below the top: a cube of 2000
        // with its top at y = 40 is centred at y = -960.
        return box(object("slab", top - Vec3(0, size.y * 0.5f, 0)), size);
    }
};

// ---------------------------------------------------------------- boxes

struct Slab {
    const char* name;
    Vec3 size;
};
struct Place {
    const char* name;
    Vec3 top;  // the centre of the top face
};
// The values index the shots array in boxRayName, so both must keep the same order.
enum class Shot { Down, Slanted, FromHigh, Side };

// Runs one box size at one place with one kind of shot per test.
class BoxRays : public RayAccuracy, public ::testing::WithParamInterface<std::tuple<Slab, Place, Shot>> {};

TEST_P(BoxRays, LandOnTheFace) {
    const auto& [s, p, shot] = GetParam();
    eng::BoxCollider* target = slab(s.size, p.top);
    // Aim away from the centre, where a wrong scale or offset would show.
    const Vec3 onTop = p.top + Vec3(0.25f * s.size.x, 0, -0.3f * s.size.z);
    // Filled in by the switch, where each case starts from a chosen point on a face and steps back
    // along the ray, so the expected distance follows from the geometry and not from a cast.
    Expect e{};
    switch (shot) {
        case Shot::Down: e = {onTop + Vec3(0, 2, 0), {0, -1, 0}, 2.0f, {0, 1, 0}}; break;
        case Shot::FromHigh: e = {onTop + Vec3(0, 300, 0), {0, -1, 0}, 300.0f, {0, 1, 0}}; break;
        case Shot::Slanted: {
            // -d.y is the height lost per unit of travel, so falling 2 takes 2 / -d.y, here about
            // 2.004. Starting that far back along d makes the ray arrive exactly at onTop.
            Vec3 d = glm::normalize(Vec3(0.05f, -1, -0.04f));
            e = {onTop - d * (2.0f / -d.y), d, 2.0f / -d.y, {0, 1, 0}};
            break;
        }
        case Shot::Side: {
            // The start is 3 in front of the -x face, and d.x is the progress towards it per unit
            // of travel, so the distance is 3 / d.x. On the way the ray climbs only 0.03, which
            // keeps it on the face even for the strip, where it starts 0.125 below the top edge.
            Vec3 d = glm::normalize(Vec3(1, 0.01f, 0.02f));
            Vec3 start(p.top.x - 0.5f * s.size.x - 3.0f, p.top.y - 0.25f * s.size.y, p.top.z + 0.1f * s.size.z);
            e = {start, d, 3.0f / d.x, {-1, 0, 0}};
            break;
        }
    }
    expectHit(target, e);
}

// Widths run from 1 to 10000. The strip is long but thin and narrow, so its extents differ by a
// factor of 20000, and Cube2000 is large on its vertical axis as well.
const Slab kSlabs[] = {{"Cube1", {1, 1, 1}},           {"Ground400", {400, 1, 400}},   {"Ground1000", {1000, 1, 1000}},
                       {"Ground2000", {2000, 1, 2000}}, {"Ground4000", {4000, 1, 4000}}, {"Ground10k", {10000, 1, 10000}},
                       {"Cube2000", {2000, 2000, 2000}}, {"Strip", {10000, 0.5f, 3}}};
// Besides the origin, one place is far out but level at y = 0 and one is off on all three axes,
// which tells errors from horizontal distance apart from those that need height too.
const Place kPlaces[] = {{"AtOrigin", {0, 0, 0}}, {"LevelAway", {1000, 0, -1200}}, {"FarUp", {-3500, 40, 4800}}};

// Joins the three parts into a name such as "Cube1AtOriginDown". Test names must be unique and
// made of letters, digits and underscores, so the table names have to be as well.
std::string boxRayName(const ::testing::TestParamInfo<BoxRays::ParamType>& info) {
    const char* shots[] = {"Down", "Slanted", "FromHigh", "Side"};
    return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name +
           shots[static_cast<int>(std::get<2>(info.param))];
}

// 8 slabs, 3 places and 4 shots give 96 tests.
INSTANTIATE_TEST_SUITE_P(
    Sizes, BoxRays,
    ::testing::Combine(::testing::ValuesIn(kSlabs), ::testing::ValuesIn(kPlaces),
                       ::testing::Values(Shot::Down, Shot::Slanted, Shot::FromHigh, Shot::Side)),
    boxRayName);

class BoxEdge : public RayAccuracy, public ::testing::WithParamInterface<std::tuple<Slab, Place>> {};

// Straight down 2 mm either side of the far edge: inside lands, outside misses.
TEST_P(BoxEdge, JustInsideHitsAndJustOutsideMisses) {
    const auto& [s, p] = GetParam();
    eng::BoxCollider* target = slab(s.size, p.top);
    // The largest edge coordinate in these tables is 1000 + 2000 = 3000, where floats lie about
    // 0.00024 apart, so the 2 mm offsets below survive rounding.
    const float edge = p.top.x + 0.5f * s.size.x;
    // Holds the height of 5 and the z of the ray; x stays 0 because each call adds its own side of
    // the edge.
    const Vec3 over(0, 5, p.top.z - 0.2f * s.size.z);
    expectHit(target, {Vec3(edge - 0.002f, p.top.y, 0) + over, {0, -1, 0}, 5.0f, {0, 1, 0}});
    expectMiss(target, Vec3(edge + 0.002f, p.top.y, 0) + over, {0, -1, 0});
    // Level with the top face and 2 mm above it, a ray along the face passes over.
    expectMiss(target, Vec3(p.top.x - 0.5f * s.size.x - 1.0f, p.top.y + 0.002f, over.z), {1, 0, 0});
}

const Slab kEdgeSlabs[] = {{"Cube1", {1, 1, 1}}, {"Ground2000", {2000, 1, 2000}}, {"Ground4000", {4000, 1, 4000}}};

INSTANTIATE_TEST_SUITE_P(Sizes, BoxEdge, ::testing::Combine(::testing::ValuesIn(kEdgeSlabs), ::testing::ValuesIn(kPlaces)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

// ---------------------------------------------------------------- other shapes

std::shared_ptr<eng::Mesh> quadMesh() {
    // The corners are at -1 and 1, so a scale of 2000 makes a ground 4000 wide. The winding
    // decides which way the quad faces, and the rays come from above.
    auto mesh = std::make_shared<eng::Mesh>();
    mesh->vertices = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
    mesh->triangles = {0, 2, 1, 0, 3, 2};  // facing up
    return mesh;
}

std::shared_ptr<eng::Mesh> cubeMesh() {
    auto mesh = std::make_shared<eng::Mesh>();
    // The bits of i choose the signs: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5 is therefore
    // (1, -1, 1), and the triangle indices below rely on this numbering.
    for (int i = 0; i < 8; ++i) mesh->vertices.push_back({i & 1 ? 1.f : -1.f, i & 2 ? 1.f : -1.f, i & 4 ? 1.f : -1.f});
    mesh->triangles = {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                       2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
    return mesh;
}

// A shape and the ray that should hit it. The table is built before a test has its world, so make
// is stored and run later, inside the test; its lambdas capture by value because the helper's
// arguments are gone by then.
struct Target {
    const char* name;
    std::function<eng::Collider*(eng::World&)> make;
    Expect expect;
};

eng::GameObject* placed(eng::World& w, const Vec3& at, const Vec3& euler = {0, 0, 0}, const Vec3& scale = {1, 1, 1}) {
    eng::GameObject* g = w.createObject("target");
    g->transform().setPosition(at);
    g->transform().setEulerAngles(euler);
    g->transform().setLocalScale(scale);
    return g;
}

// across must be horizontal and shorter than r. The surface there lies y = sqrt(r² - |across|²)
// above the centre: for r = 800 and across {30, 0, -40} that is sqrt(637500), about 798.44, so a
// ray from 810 above the centre travels about 11.56. Double precision keeps the subtraction of
// large numbers from eating up the tolerance.
Target sphereAt(const char* name, const Vec3& centre, float r, const Vec3& across) {
    // Straight down from 10 above, `across` off the centre.
    double y = std::sqrt(double(r) * r - glm::dot(glm::dvec3(across), glm::dvec3(across)));
    Vec3 origin = centre + across + Vec3(0, r + 10, 0);
    return {name,
            [=](eng::World& w) {
                auto* c = placed(w, centre)->addComponent<eng::SphereCollider>();
                c->radius = r;
                return c;
            },
            {origin, {0, -1, 0}, static_cast<float>(double(origin.y) - centre.y - y),
             glm::normalize(across + Vec3(0, static_cast<float>(y), 0))}};
}

// height is the full length, caps included. CapsuleCap has its centre at y = 2 and height 4, so
// the cap's centre is at 3.5; 0.3 off the axis the surface is 0.4 higher, at 3.9, and a ray from
// 10 travels 6.1. The axis is 0 for x and 1 for y.
Target capsuleAt(const char* name, const Vec3& centre, float r, float height, int axis, const Vec3& origin,
                 const Vec3& direction, float distance, const Vec3& normal) {
    return {name,
            [=](eng::World& w) {
                auto* c = placed(w, centre)->addComponent<eng::CapsuleCollider>();
                c->radius = r;
                c->height = height;
                c->direction = axis;
                return c;
            },
            {origin, glm::normalize(direction), distance, normal}};
}

// A box of `size` turned by `euler`, hit on its top face at `onFace` (in its own top-face plane).
Target turnedBox(const char* name, const Vec3& centre, const Vec3& size, const Vec3& euler, float a, float b) {
    // The expected face is worked out with eulerToQuat while the object is turned by
    // setEulerAngles, so the two must agree on the rotation order.
    eng::Quat q = eng::eulerToQuat(euler);
    Vec3 up = q * Vec3(0, 1, 0);
    Vec3 face = centre + up * (size.y * 0.5f) + q * Vec3(a, 0, b);
    Vec3 d = glm::normalize(Vec3(0.1f, -1, 0.2f));
    // Stepping back 7 along the ray fixes the distance whatever the tilt, as long as d still
    // points against up, which holds for the small tilts in the table.
    Vec3 origin = face - d * 7.0f;
    return {name,
            [=](eng::World& w) {
                auto* c = placed(w, centre, euler)->addComponent<eng::BoxCollider>();
                c->size = size;
                return c;
            },
            {origin, d, 7.0f, up}};
}

// Unlike the helpers above, it takes the expected hit ready-made, so the caller has to allow for
// scale: the meshes reach from -1 to 1, and a scale of 2 in y puts the top 2 above the centre.
Target meshAt(const char* name, const Vec3& at, const Vec3& scale, bool cube, bool onBody, const Expect& e) {
    return {name,
            [=](eng::World& w) {
                eng::GameObject* g = placed(w, at, {0, 0, 0}, scale);
                auto* c = g->addComponent<eng::MeshCollider>();
                c->sharedMesh = cube ? cubeMesh() : quadMesh();
                if (onBody) g->addComponent<eng::Rigidbody>()->isKinematic = true;
                return c;
            },
            e};
}

const Vec3 kDown{0, -1, 0};

// The expected numbers are worked out by hand. HullOnBodyTop is centred at y = 5 with half height
// 2, so its top is at 7 and a ray from 20 travels 13; HullOnBodySide starts 5 outside the +x face
// at -1500 + 100 = -1400.
const Target kTargets[] = {
    sphereAt("SmallSphere", {0, 0, 0}, 0.5f, {0.2f, 0, 0.1f}),
    sphereAt("LargeSphereFar", {3000, -800, -2000}, 800.0f, {30, 0, -40}),
    capsuleAt("CapsuleSide", {1200, 2, 900}, 0.5f, 4, 1, {1195, 2.7f, 900}, {1, 0, 0}, 4.5f, {-1, 0, 0}),
    capsuleAt("CapsuleCap", {1200, 2, 900}, 0.5f, 4, 1, {1200.3f, 10, 900}, kDown, 6.1f, {0.6f, 0.8f, 0}),
    capsuleAt("LongCapsuleFar", {-2500, 1, 4000}, 1.0f, 3000, 0, {-1500, 10, 4000.6f}, kDown, 8.2f, {0, 0.8f, 0.6f}),
    turnedBox("TurnedGround", {1000, 0, 1000}, {3000, 2, 3000}, {20, 35, 0}, 400, -300),
    turnedBox("TurnedSmallBox", {0, 0, 0}, {1, 1, 1}, {10, 70, 5}, 0.1f, 0.2f),
    meshAt("GroundMeshFar", {2000, 3, -3000}, {2000, 1, 2000}, false, false, {{3500, 13, -4700}, kDown, 10, {0, 1, 0}}),
    meshAt("GroundMeshSlanted", {2000, 3, -3000}, {2000, 1, 2000}, false, false,
           {Vec3(3500, 3, -4700) - glm::normalize(Vec3(1, -2, 1)) * 12.0f, glm::normalize(Vec3(1, -2, 1)), 12, {0, 1, 0}}),
    meshAt("HullOnBodyTop", {-1500, 5, 2500}, {100, 2, 60}, true, true, {{-1430, 20, 2460}, kDown, 13, {0, 1, 0}}),
    meshAt("HullOnBodySide", {-1500, 5, 2500}, {100, 2, 60}, true, true, {{-1400 + 5, 6, 2510}, {-1, 0, 0}, 5, {1, 0, 0}}),
};

class ShapeRays : public RayAccuracy, public ::testing::WithParamInterface<Target> {};

TEST_P(ShapeRays, LandOnTheSurface) {
    eng::Collider* target = GetParam().make(*w);
    expectHit(target, GetParam().expect);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapeRays, ::testing::ValuesIn(kTargets),
                         [](const auto& info) { return std::string(info.param.name); });

// A ray that starts inside a convex collider passes out of it unseen, to what lies beyond.
TEST_F(RayAccuracy, StartingInsideSeesOnlyWhatLiesBeyond) {
    // The ground's top is at y = 0. The ball covers y 3 to 7 and the pill 2 to 8, so a ray from y
    // = 5 starts inside both and must report the ground at 5, not the inner side of either.
    eng::BoxCollider* ground = slab({4000, 1, 4000}, {1000, 0, 1000});
    sphere(object("ball", {1000, 5, 1000}), 2.0f);
    eng::GameObject* pill = object("pill", {1000, 5, 1000});
    pill->addComponent<eng::CapsuleCollider>()->height = 6;
    expectHit(ground, {{1000, 5, 1000}, kDown, 5, {0, 1, 0}});
}

}  // namespace
}  // namespace phys
