/*
 * Drives four scene props through a simulated world: a bridge that drops its parts in sequence,
 * barriers moved by tagged zones, a collider that puts a vehicle back at a fixed pose, and a gate
 * whose yaw jumps on contact. Each fixture runs PropWorld's SetUp first, attaches the component
 * under test and steps the world once, so a test begins with a running scene. The tests then move
 * objects or add bodies, advance time with step, and read back transforms, physics flags and
 * public fields.
 */
#include <cmath>

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenService.h"
#include "game/missions/props/Bridg.h"
#include "game/missions/props/GateOpen.h"
#include "game/missions/props/collisionmove.h"
#include "game/missions/props/resetpos.h"
#include "support/CartPropsFixture.h"

namespace cartprops_test {
namespace {

// ---- Collapsing bridge ----

// A bridge trigger where the car ("Player", tagged "myCar") will be, with
// three parts as children (kinematic bodies with box colliders, well below).
struct Bridge : PropWorld {
    game::Bridg* bridge = nullptr;
    eng::GameObject* root = nullptr;
    eng::GameObject* sign = nullptr;

    void SetUp() override {
        PropWorld::SetUp();
        player->setTag("myCar");
        playerBox();
        // The root is created switched off and turned on at the end of SetUp, so the component
        // first becomes active when its children and the sign are already in place.
        root = w->createObject("Bridge", nullptr, false);
        root->transform().setPosition({0, 0, 40});
        root->addComponent<eng::BoxCollider>()->isTrigger = true;
        for (int k = 0; k < 3; ++k) {
            eng::GameObject* part = body("Part" + std::to_string(k), "Untagged", {10.0f * k, -50, 40}, true);
            part->setParent(root);
            // Gravity has no effect while a body is kinematic, so each part hangs still until the
            // bridge releases it.
            part->getComponent<eng::Rigidbody>()->useGravity = true;
        }
        sign = w->createObject("Warning");
        bridge = root->addComponent<game::Bridg>();
        bridge->waring = sign;
        root->setActive(true);
        step(kStep);
    }
    eng::GameObject* part(int k) const { return root->child(k); }
    // A part goes through two states: first its body stops being kinematic (released), and one
    // wait later its collider becomes a trigger (fallen through). The tests tell the two apart to
    // pin down the timing.
    bool released(int k) const { return !kinematic(part(k)); }
    bool fallenThrough(int k) const { return part(k)->getComponent<eng::BoxCollider>()->isTrigger; }
    void driveOn() {
        player->transform().setPosition({0, 0, 40});
        step(0.05f);  // past the next physics step
    }
};

TEST_F(Bridge, TheChildrenAreTheFallingOrder) {
    ASSERT_EQ(bridge->BrigdePart.size(), 3);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(bridge->BrigdePart.at(k), part(k));
}

// The entry releases part 0 at once. About 0.35 s in, the first wait is not yet over; by about
// 0.45 s it is, which lets part 0 through and releases part 1. Each later step of 0.35 s moves the
// sequence on by one part.
TEST_F(Bridge, PartsFallOneAfterAnotherEveryThirtyFiveHundredths) {
    driveOn();
    EXPECT_EQ(bridge->timer, 0.35f);
    EXPECT_TRUE(released(0));
    EXPECT_FALSE(fallenThrough(0));
    EXPECT_FALSE(released(1));
    step(0.3f);
    EXPECT_FALSE(fallenThrough(0));
    EXPECT_FALSE(released(1));
    step(0.1f);
    EXPECT_TRUE(fallenThrough(0));
    EXPECT_TRUE(released(1));
    EXPECT_FALSE(released(2));
    step(0.35f);
    EXPECT_TRUE(fallenThrough(1));
    EXPECT_TRUE(released(2));
    step(0.35f);
    EXPECT_TRUE(fallenThrough(2));
    // The last part stays listed: the sequence goes on releasing it.
    ASSERT_EQ(bridge->BrigdePart.size(), 1);
    EXPECT_EQ(bridge->BrigdePart.at(0), part(2));
    // Making the body kinematic again by hand gives the sequence something visible to undo, which
    // proves it still runs on the remaining part.
    part(2)->getComponent<eng::Rigidbody>()->isKinematic = true;
    step(0.35f);
    EXPECT_TRUE(released(2));
}

TEST_F(Bridge, ASecondEntryDropsThePartsFaster) {
    driveOn();
    step(0.1f);
    // The car has to leave for a physics step, otherwise coming back would not count as a new
    // entry.
    player->transform().setPosition({0, 0, 0});
    step(0.05f);
    driveOn();  // a second sequence over the same list, 0.2 s after the first
    step(0.2f);  // the first sequence's wait is over: part 0 through, part 1 released
    EXPECT_TRUE(fallenThrough(0));
    EXPECT_TRUE(released(1));
    EXPECT_FALSE(fallenThrough(1));
    // About 0.65 s have passed by the end of this step. The second sequence's wait ended near 0.2
    // + 0.35 = 0.55 s, while the first one's next wait ends near 0.70 s, so part 1 can only have
    // been taken by the second.
    step(0.2f);  // the second one's, before the first one's next: it takes part 1
    EXPECT_TRUE(fallenThrough(1));
    EXPECT_TRUE(released(2));
}

TEST_F(Bridge, OnlyTheCarStartsTheCollapseAndWaitTakesTheSignAway) {
    // The object keeps its name and collider and loses only the tag, so the tag alone decides
    // whether the collapse starts.
    player->setTag("Untagged");
    driveOn();
    step(0.5f);
    EXPECT_FALSE(released(0));
    bridge->wait();
    EXPECT_FALSE(sign->activeSelf());
}

// ---- Barriers and far clip ----

struct Gates : PropWorld {
    game::GateOpen* gate = nullptr;
    eng::Camera* camera = nullptr;

    void SetUp() override {
        PropWorld::SetUp();
        playerBox();
        gate = player->addComponent<game::GateOpen>();
        // The index in gateobj fixes the role: 0 slides along local z, 1 and 2 swing, and 3
        // carries the camera whose far clip is changed. The order must stay the same for the tests
        // below.
        gate->gateobj = objects("gate", 4, true);
        camera = gate->gateobj.at(3)->addComponent<eng::Camera>();
        step(kStep);
    }
    eng::Transform& barrier(int k) const { return gate->gateobj.at(k)->transform(); }
    eng::GameObject* zone(const char* tag) { return triggerAtPlayer(tag, tag); }
    void leave(eng::GameObject* z) { z->transform().setPosition({0, 0, 500}); }
    // Both sides of a comparison go through this, so -45 and 315 count as the same angle whichever
    // form the transform returns.
    static float angle(float degrees) { return eng::wrap360(degrees); }
};

TEST_F(Gates, StopsSetTheFarClipDistance) {
    eng::GameObject* stop = zone("Point");
    step(0.05f);
    EXPECT_EQ(camera->farClipPlane, 100.0f);
    // The two tags differ only in case, yet give 100 and 60. The first stop is removed so that
    // just one zone touches the vehicle at a time.
    w->destroy(stop);
    zone("point");
    step(0.05f);
    EXPECT_EQ(camera->farClipPlane, 60.0f);
}

// Requested on every physics step: one linear 2 s tween, not restarted.
TEST_F(Gates, TheSlidingBarrierOpensOverTwoSecondsWhileTheVehicleStays) {
    eng::GameObject* z = zone("Gate1");
    step(1.0f);
    // Halfway through a linear 2 s move to 68.5, z is 34.25. The barrier covers 34.25 units a
    // second, so the tolerance of 1 allows for roughly 0.03 s of frame rounding. A tween restarted
    // on every physics step would lag far behind this.
    EXPECT_NEAR(barrier(0).localPosition().z, 34.25f, 1.0f);
    step(1.1f);
    EXPECT_FLOAT_EQ(barrier(0).localPosition().z, 68.5f);
    leave(z);
    step(2.1f);
    EXPECT_FLOAT_EQ(barrier(0).localPosition().z, 71.53f);
}

TEST_F(Gates, ThePickupAndDropBarriersSwingUpInsideAndBackOutside) {
    struct Case {
        const char* tag;
        int which;
        int axis;
        float inside, outside;
    };
    // The axis indexes the Euler angles: "Collect" turns barrier 1 about x between -90 and -45,
    // "Drop" turns barrier 2 about z between 0 and -45.
    for (Case c : {Case{"Collect", 1, 0, -45.0f, -90.0f}, Case{"Drop", 2, 2, -45.0f, 0.0f}}) {
        SCOPED_TRACE(c.tag);
        eng::GameObject* z = zone(c.tag);
        step(1.6f);
        EXPECT_NEAR(angle(barrier(c.which).eulerAngles()[c.axis]), angle(c.inside), 0.01f);
        leave(z);
        step(2.1f);
        EXPECT_NEAR(angle(barrier(c.which).eulerAngles()[c.axis]), angle(c.outside), 0.01f);
        EXPECT_EQ(barrier(0).localPosition().z, 0.0f);
        w->destroy(z);
        // One more step lets the removal of the old zone take effect before the next case places
        // its own.
        step(kStep);
    }
}

TEST_F(Gates, MissingBarriersAreSkipped) {
    // Only index 0 exists now, so both the swing for "Collect" and the camera change for "Point"
    // have no target. The camera pointer still refers to the earlier fourth object, whose far clip
    // must stay at 1000.
    gate->gateobj = objects("short", 1, true);
    zone("Collect");
    zone("Point");
    step(0.1f);
    EXPECT_EQ(camera->farClipPlane, 1000.0f);
}

// ---- Vehicle put back ----

struct PutBack : PropWorld {
    game::resetpos* reset = nullptr;
    eng::GameObject* car = nullptr;

    void SetUp() override {
        PropWorld::SetUp();
        eng::GameObject* place = w->createObject("ResetPlace");
        place->transform().setPosition({0, 0, 60});
        place->addComponent<eng::BoxCollider>()->size = {4, 4, 4};
        reset = place->addComponent<game::resetpos>();
        car = w->createObject("Vehicle");
        reset->cars = car;
        step(kStep);
    }
    // The body appears in the middle of the reset place's collider, so contact begins with the
    // next physics step.
    void hit(const char* tag, const char* name = "Dummy") { body(name, tag, {0, 0, 60}); }
    bool atStart() const {
        return car->transform().localPosition() == eng::Vec3(-733.1417f, -56.12883f, -386.946f) &&
               car->transform().localEulerAngles() == eng::Vec3(-90, -90, -90);
    }
};

TEST_F(PutBack, ADrmpObjectPutsTheVehicleBack) {
    hit("drmp");
    step(0.05f);
    EXPECT_TRUE(atStart());
    EXPECT_FALSE(reset->check);
}

TEST_F(PutBack, OtherObjectsDoNothing) {
    hit("Player");
    step(0.1f);
    EXPECT_EQ(car->transform().localPosition(), eng::Vec3(0, 0, 0));
    EXPECT_FALSE(reset->check);
}

// Two hits within one frame make one reset; nothing stays pending after it.
TEST_F(PutBack, ASecondHitWhileAResetIsPendingAddsNone) {
    hit("drmp", "Dummy1");
    hit("drmp", "Dummy2");
    step(0.05f);
    EXPECT_TRUE(atStart());
    EXPECT_FALSE(reset->check);
    // Moving the vehicle by hand makes a leftover reset visible: if one were still pending, it
    // would overwrite this position during the next 0.1 s.
    car->transform().setLocalPosition({1, 2, 3});
    step(0.1f);
    EXPECT_EQ(car->transform().localPosition(), eng::Vec3(1, 2, 3));
}

TEST_F(PutBack, WithoutAVehicleTheResetIsDropped) {
    reset->cars = nullptr;
    hit("drmp");
    step(0.05f);
    // The pending flag has to clear even though there is no vehicle to move.
    EXPECT_FALSE(reset->check);
}

// ---- Hinged gate ----

struct HingedGate : PropWorld {
    game::collisionmove* hinge = nullptr;
    eng::GameObject* gateObj = nullptr;

    void SetUp() override {
        PropWorld::SetUp();
        gateObj = body("Gate", "Untagged", {0, 0, 80}, true);
        hinge = gateObj->addComponent<game::collisionmove>();
        step(kStep);
    }
    float yaw() const { return gateObj->transform().localEulerAngles().y; }
    // One physics step of contact with an object of this tag.
    void touch(const char* tag) {
        eng::GameObject* pusher = w->createObject(std::string("Pusher_") + tag);
        pusher->setTag(tag);
        eng::Collision c;
        c.gameObject = pusher;
        // The handler is called directly and the world is not stepped, so the yaw read afterwards
        // is the result of exactly one call.
        hinge->onCollisionStay(c);
        w->destroy(pusher);
    }
};

TEST_F(HingedGate, TheYawDecidesHowTheGateSwings) {
    struct Case {
        const char* tag;
        float yawBefore, yawAfter;
    };
    // The same yaw leads to different results by tag: at 45, "move" snaps the gate to 0 and "win"
    // to 90. For "move", 90 is the dividing line and itself stays 90. For "win", yaws of 100 and
    // 120 are left alone, while 130 goes to 0.
    for (Case c : {Case{"move", 100, 90}, Case{"move", 90, 90}, Case{"move", 45, 0}, Case{"move", 0, 0},
                   Case{"win", 45, 90}, Case{"win", 90, 90}, Case{"win", 100, 100}, Case{"win", 120, 120},
                   Case{"win", 130, 0}, Case{"win", 0, 90}, Case{"other", 45, 45}}) {
        SCOPED_TRACE(testing::Message() << c.tag << " at " << c.yawBefore);
        gateObj->transform().setLocalEulerAngles({0, c.yawBefore, 0});
        touch(c.tag);
        EXPECT_FLOAT_EQ(yaw(), c.yawAfter);
    }
}

// The yaw is read between 0 and 360: -30 is 330, past 120.
TEST_F(HingedGate, ANegativeYawCountsFromAFullTurn) {
    gateObj->transform().setLocalEulerAngles({0, -30, 0});
    touch("win");
    EXPECT_FLOAT_EQ(yaw(), 0.0f);
}

TEST_F(HingedGate, AMoveObjectPressingOnTheGateClosesIt) {
    gateObj->transform().setLocalEulerAngles({0, 150, 0});
    // Here the contact comes from the physics step instead of a direct call: the cart sits half a
    // unit from the gate's centre. A yaw of 150 is above 90, so it ends at 90.
    body("Cart", "move", {0, 0, 80.5f});
    step(0.1f);
    EXPECT_FLOAT_EQ(yaw(), 90.0f);
}

}  // namespace
}  // namespace cartprops_test
