// Collision enter, stay and exit, and what each side is told about the other.
#include <glm/gtc/epsilon.hpp>

#include "PhysicsFixture.h"
#include "engine/core/Assets.h"

namespace phys {
namespace {

using eng::Vec3;

class CollisionTest : public PhysicsTest {
protected:
    eng::GameObject* floor = nullptr;
    // The floor is 1 thick and centred at -0.5, which puts its top at y = 0; the heights in the
    // tests are measured from there.
    void SetUp() override {
        floor = object("floor", {0, -0.5f, 0});
        box(floor, {20, 1, 20});
        floor->setTag("road");
    }
};

// One contact is checked from both sides. The crate is told a normal pointing up at it and the
// floor the opposite one, and each finds its own collider in thisCollider.
TEST_F(CollisionTest, FallingBoxEntersStaysAndExitsWithContactsFacingEachSide) {
    eng::GameObject* crate = object("crate", {0, 1, 0});
    box(crate);
    body(crate);
    ContactLog* c = watch(crate, "crate");
    ContactLog* f = watch(floor, "floor");
    steps(60);
    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.05f);
    // rfind with position 0 tests for a prefix: the story must open with the enter followed by a
    // stay, and whatever comes later is left open.
    EXPECT_EQ(story("crate ").rfind("CollisionEnter floor CollisionStay floor*", 0), 0u) << story("crate ");
    ASSERT_FALSE(c->collisions.empty());
    const eng::Collision& first = c->collisions.front();
    // Without this, an empty contact list would let the loop below pass with nothing checked.
    ASSERT_GT(first.contactCount(), 0);
    for (const eng::ContactPoint& p : first.contacts) {
        EXPECT_NEAR(p.normal.y, 1.0f, 1e-3f);  // from the floor toward the crate
        EXPECT_NEAR(p.point.y, 0.0f, 0.05f);
        EXPECT_EQ(p.thisCollider, crate->getComponent<eng::Collider>());
        EXPECT_EQ(p.otherCollider, floor->getComponent<eng::Collider>());
    }
    ASSERT_FALSE(f->collisions.empty());
    // The normal always points toward the side being told, so for the floor it is -1 where the
    // crate saw 1.
    EXPECT_NEAR(f->collisions.front().getContact(0).normal.y, -1.0f, 1e-3f);
    EXPECT_EQ(f->collisions.front().getContact(0).thisCollider, floor->getComponent<eng::Collider>());

    // Drops the enter and stay entries, so that the comparison below sees just what the jump
    // causes.
    log.clear();
    // Moving the crate 5 up parts the pair without any bounce. Both sides must hear of it, exactly
    // once.
    crate->transform().setPosition({0, 5, 0});
    steps(2);
    EXPECT_EQ(story("crate "), "CollisionExit floor");
    EXPECT_EQ(story("floor "), "CollisionExit crate");
    // At an exit nothing touches any more, so handlers must not expect a contact to read there.
    EXPECT_EQ(c->collisions.back().contactCount(), 0);
}

struct OtherSide {
    const char* name;
    bool onChildOfBody;  // the other collider sits on a child of the object with the rigid body
    bool hasBody;
};

// Runs the same test once for each combination of where the collider sits and whether there is a
// body.
class OtherObjectRule : public CollisionTest, public ::testing::WithParamInterface<OtherSide> {};

// The other object is the one carrying the other rigid body, or the other collider's
// object when it belongs to none.
TEST_P(OtherObjectRule, NamesTheBodysObjectOrTheCollidersOwn) {
    const OtherSide& k = GetParam();
    eng::GameObject* car = object("car", {0, 2, 0});
    car->setTag("TrafficCar");
    // In the same place as the car, so the ball meets the box at the same height whichever object
    // carries it.
    eng::GameObject* bumper = object("bumper", {0, 2, 0}, car);
    box(k.onChildOfBody ? bumper : car);
    if (k.hasBody) body(car, false, false);
    eng::GameObject* ball = object("ball", {0, 3.2f, 0});
    sphere(ball);
    eng::Rigidbody* ballBody = body(ball, false, false);
    // At 5 m/s and 0.02 s a step, ten steps cover 1 m, enough to bring the ball down onto the box
    // from 1.2 above its centre.
    ballBody->setVelocity({0, -5, 0});
    ContactLog* l = watch(ball, "ball");
    steps(10);
    ASSERT_FALSE(l->collisions.empty());
    const eng::Collision& c = l->collisions.front();
    // The collider reported is the one that was touched, whatever body it belongs to. Only
    // gameObject moves up to the body's object: with a body on the car and the box on the bumper,
    // collider is the bumper's and gameObject is the car.
    eng::GameObject* colliderObject = k.onChildOfBody ? bumper : car;
    EXPECT_EQ(c.collider, colliderObject->getComponent<eng::Collider>());
    // Null when the other side has no rigid body, so a handler has to check before using it.
    EXPECT_EQ(c.rigidbody, k.hasBody ? car->getComponent<eng::Rigidbody>() : nullptr);
    EXPECT_EQ(c.gameObject, k.hasBody ? car : colliderObject);
    EXPECT_EQ(c.transform(), &c.gameObject->transform());
    if (k.hasBody) {
        EXPECT_EQ(c.gameObject->tag(), "TrafficCar");
    }
}

// The lambda turns the struct's name into the test's suffix. GoogleTest wants these unique and
// made of letters, digits or underscores, so a new case needs such a name as well.
INSTANTIATE_TEST_SUITE_P(Cases, OtherObjectRule,
                         ::testing::Values(OtherSide{"ColliderOnBodyObject", false, true},
                                           OtherSide{"ColliderOnChildOfBody", true, true},
                                           OtherSide{"StaticCollider", false, false},
                                           OtherSide{"StaticColliderOnChild", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The cart has no collider itself; its child's sphere does the touching. Both objects get the
// callback, so a handler on each would run for the same contact. The floor is told the cart as
// gameObject and the wheel's collider.
TEST_F(CollisionTest, CallbacksReachTheCollidersObjectAndTheBodysObject) {
    eng::GameObject* cart = object("cart", {0, 1, 0});
    body(cart);
    eng::GameObject* wheel = object("wheel", {0, 0.6f, 0}, cart);
    sphere(wheel, 0.5f);
    watch(cart, "cart");
    watch(wheel, "wheel");
    ContactLog* f = watch(floor, "floor");
    steps(30);
    EXPECT_GT(count("cart CollisionEnter floor"), 0);
    EXPECT_GT(count("wheel CollisionEnter floor"), 0);
    ASSERT_FALSE(f->collisions.empty());
    EXPECT_EQ(f->collisions.front().gameObject, cart);
    EXPECT_EQ(f->collisions.front().collider->gameObject(), wheel);
}

// Two sides that physics cannot move make no collision pair, even when they overlap.
TEST_F(CollisionTest, KinematicBodyOnStaticColliderReportsNoCollision) {
    eng::GameObject* crate = object("crate", {0, 0.4f, 0});  // sunk into the floor
    box(crate);
    body(crate, true);
    watch(crate, "crate");
    steps(5);
    EXPECT_TRUE(log.empty());
    // The crate is also not pushed out of the floor: it stays at 0.4, although resting on top
    // would put it at 0.5.
    EXPECT_NEAR(crate->transform().position().y, 0.4f, 1e-6f);
}

TEST_F(CollisionTest, SceneFileBuildsBodiesAndColliders) {
    test::TempDir dir;
    dir.write("drop.json", R"({"objects":[
        {"name":"Ground","position":[0,-0.5,0],"components":[{"type":"BoxCollider","fields":{"size":[20,1,20]}}]},
        {"name":"Car","tag":"Player","position":[0,3,0],"components":[
            {"type":"Rigidbody","fields":{"mass":1200,"drag":0.5,"constraints":112}},
            {"type":"BoxCollider","fields":{"size":[2,1,4],"center":[0,0.5,0]}}]},
        {"name":"Zone","position":[0,1,0],"components":[
            {"type":"SphereCollider","fields":{"radius":0.5,"isTrigger":true}}]},
        {"name":"Pole","position":[5,1,0],"components":[
            {"type":"CapsuleCollider","fields":{"radius":0.2,"height":3,"direction":1}}]},
        {"name":"Rock","position":[-5,2,0],"components":[
            {"type":"Rigidbody"},{"type":"MeshCollider","fields":{"mesh":"rock"}}]},
        {"name":"Crack","components":[
            {"type":"BoxCollider2D","fields":{"size":[1,2],"offset":[0.5,0],"isTrigger":true}},
            {"type":"CircleCollider2D","fields":{"radius":0.25}}]}]})");
    // A cube of side 1 as a mesh: on a body it collides as its hull.
    auto rock = std::make_shared<eng::Mesh>();
    // z changes fastest, then y, then x, so vertices 0 to 3 form the face at x = -0.5 and 4 to 7
    // the one opposite.
    for (float x : {-0.5f, 0.5f})
        for (float y : {-0.5f, 0.5f})
            for (float z : {-0.5f, 0.5f}) rock->vertices.push_back({x, y, z});
    // Covers just the face at x = -0.5. The rock can still rest as a whole cube, because the hull
    // is made from the eight vertices rather than from these triangles.
    rock->triangles = {0, 1, 2, 1, 3, 2};
    // Stored under the name used in the file's "mesh" field, before the scene that refers to it is
    // loaded.
    w->service<eng::AssetStore>().add("meshes", "rock", rock);
    ASSERT_TRUE(w->loadSceneFile(dir.file("drop.json")));
    eng::GameObject* car = w->find("Car");
    auto* rb = car->getComponent<eng::Rigidbody>();
    ASSERT_NE(rb, nullptr);
    EXPECT_FLOAT_EQ(rb->mass, 1200);
    // The file gives the constraints as the plain number 112, which has to come out as this
    // combined value.
    EXPECT_EQ(rb->constraints, eng::RigidbodyConstraints::FreezeRotation);
    EXPECT_EQ(car->getComponent<eng::BoxCollider>()->size, Vec3(2, 1, 4));
    EXPECT_TRUE(w->find("Zone")->getComponent<eng::SphereCollider>()->isTrigger);
    EXPECT_FLOAT_EQ(w->find("Pole")->getComponent<eng::CapsuleCollider>()->height, 3);
    EXPECT_EQ(w->find("Crack")->getComponent<eng::BoxCollider2D>()->offset, eng::Vec2(0.5f, 0));
    // Two seconds, enough for the car to drop 3 m. The zone lies in its way, but as a trigger it
    // must not hold the car up.
    steps(100);
    // The box's centre sits 0.5 above the object: the car rests with its origin on the floor.
    EXPECT_NEAR(car->transform().position().y, 0.0f, 0.05f);
    EXPECT_NEAR(w->find("Rock")->transform().position().y, 0.5f, 0.1f);
}

}  // namespace
}  // namespace phys

namespace phys {
namespace {

// A bullet of 10 cm at 300 m/s moves 6 m a step: past a 20 cm wall between two
// steps, unless the body is swept; a trigger wall never stops it.
TEST_F(PhysicsTest, AFastSmallBodyHitsAThinWallOnlyWhenSwept) {
    struct Case {
        const char* name;
        bool continuous;
        bool triggerWall;
        bool stopped;
    };
    for (const Case c : {Case{"discrete", false, false, false}, Case{"swept", true, false, true},
                         Case{"swept past a trigger", true, true, false}}) {
        SCOPED_TRACE(c.name);
        // A new world for each case, so no wall or bullet is left from the one before. The log is
        // cleared separately because it belongs to the fixture, not to the world.
        w = test::makeWorld();
        log.clear();
        // The wall fills z from 9.9 to 10.1. A bullet from 0.7 stands at 6.7 after one step and at
        // 12.7 after two, so without sweeping no step finds it touching the wall.
        eng::GameObject* wall = object("wall", {0, 0, 10});
        box(wall, {4, 4, 0.2f}, c.triggerWall);
        eng::GameObject* bullet = object("bullet", {0, 0, 0.7f});
        sphere(bullet, 0.05f);
        eng::Rigidbody* rb = body(bullet, false, false);
        rb->continuousCollision = c.continuous;
        watch(bullet, "bullet");
        steps();
        rb->setVelocity({0, 0, 300});
        steps(4);
        // Comparing two truth values covers both outcomes in one line: a hit must be reported when
        // the bullet is stopped, and none when it gets through.
        EXPECT_EQ(count("bullet CollisionEnter wall") > 0, c.stopped) << story("bullet ");
        // A stopped bullet stays on the near side, at about 9.85 when it touches the wall; one
        // that passes is well beyond 10 after four steps.
        EXPECT_EQ(bullet->transform().position().z < 10.0f, c.stopped) << bullet->transform().position().z;
    }
}

}  // namespace
}  // namespace phys
