// Forces over one step, velocities, gravity, drag, constraints and the kinematic switch.
#include <glm/gtc/quaternion.hpp>

#include "PhysicsFixture.h"

namespace phys {
namespace {

using eng::Vec3;

// One way of giving the crate the same total push of 10 along world x.
struct Push {
    const char* name;
    std::function<void(eng::Rigidbody&)> apply;
};

class ForceOverOneStep : public PhysicsTest, public ::testing::WithParamInterface<Push> {};

// A force of 10 along x on a mass of 2: one step adds 10 * 0.02 / 2 = 0.1 and no more after.
TEST_P(ForceOverOneStep, ChangesVelocityByForceTimesStepOverMass) {
    eng::GameObject* g = object("crate");
    g->transform().setEulerAngles({0, 90, 0});  // local z is world x
    box(g);
    eng::Rigidbody* rb = body(g, false, false);
    rb->mass = 2;
    // One step before the push, so that it acts on a body already in the simulation.
    steps();
    GetParam().apply(*rb);
    steps();
    EXPECT_NEAR(rb->velocity().x, 0.1f, 1e-5f);
    EXPECT_NEAR(rb->velocity().y, 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(rb->angularVelocity()), 0.0f, 1e-5f);
    // A force lasts one step; were it kept, the velocity would go on growing by 0.1 a step.
    steps(3);
    EXPECT_NEAR(rb->velocity().x, 0.1f, 1e-5f);
    // Four steps count, not three: the step that applies the force already moves the crate at the
    // new speed, giving 0.1 * 4 * 0.02 = 0.008.
    EXPECT_NEAR(g->transform().position().x, 0.1f * 4 * kStep, 1e-4f);
}

// The local push relies on the crate's turn of 90 degrees, and the one at the centre must cause no
// spin. The split one shows that calls before a step add up, 4 + 6 = 10, where the last call alone
// would give 0.06.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ForceOverOneStep,
    ::testing::Values(Push{"World", [](eng::Rigidbody& rb) { rb.addForce({10, 0, 0}); }},
                      Push{"LocalAxes", [](eng::Rigidbody& rb) { rb.addRelativeForce({0, 0, 10}); }},
                      Push{"AtTheCentre", [](eng::Rigidbody& rb) { rb.addForceAtPosition({10, 0, 0}, rb.worldCenterOfMass()); }},
                      Push{"SplitOverTwoCalls", [](eng::Rigidbody& rb) { rb.addForce({4, 0, 0}), rb.addForce({6, 0, 0}); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ForceAwayFromTheCentreAlsoTurns) {
    eng::GameObject* g = object("crate");
    box(g);
    eng::Rigidbody* rb = body(g, false, false);
    // The crate is at the origin, so the lever arm is {0, 1, 0} and the torque is its cross
    // product with the force, {0, 0, -10}. The separate torque about y must be added to it, not
    // replace it.
    rb->addForceAtPosition({10, 0, 0}, {0, 1, 0});
    rb->addTorque({0, 5, 0});
    steps();
    EXPECT_NEAR(rb->velocity().x, 10 * kStep, 1e-5f);
    EXPECT_LT(rb->angularVelocity().z, 0.0f);  // pushed along x above the centre: turns about -z
    EXPECT_GT(rb->angularVelocity().y, 0.0f);
}

TEST_F(PhysicsTest, AngularVelocityIsInRadiansPerSecond) {
    eng::GameObject* g = object("spinner");
    sphere(g);
    eng::Rigidbody* rb = body(g, false, false);
    // Cleared so that damping takes nothing off the spin and the angle can be worked out exactly:
    // 25 * 0.02 * 2 = 1 radian.
    rb->angularDrag = 0;
    rb->setAngularVelocity({0, 2, 0});
    steps(25);  // half a second: one radian
    EXPECT_NEAR(rb->angularVelocity().y, 2.0f, 1e-4f);
    eng::Quat q = g->transform().rotation();
    EXPECT_NEAR(glm::angle(q), 1.0f, 1e-3f);
    EXPECT_NEAR(glm::axis(q).y, 1.0f, 1e-3f);
}

TEST_F(PhysicsTest, GravitySwitch) {
    eng::GameObject* a = object("a", {0, 10, 0});
    // Placed 5 apart so the two spheres do not touch.
    eng::GameObject* b = object("b", {5, 10, 0});
    sphere(a);
    sphere(b);
    eng::Rigidbody* falling = body(a);
    eng::Rigidbody* floating = body(b, false, false);
    // 50 steps make one second, so the falling speed equals the gravity constant.
    steps(50);
    EXPECT_NEAR(falling->velocity().y, -9.81f, 1e-3f);
    EXPECT_NEAR(floating->velocity().y, 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(b->transform().position().y, 10.0f);
    falling->useGravity = false;
    floating->useGravity = true;
    steps();
    // Turning gravity off stops the acceleration but keeps the speed already gained; the other
    // body gains one step's worth, 9.81 * 0.02 = 0.196.
    EXPECT_NEAR(falling->velocity().y, -9.81f, 1e-3f);
    EXPECT_NEAR(floating->velocity().y, -9.81f * kStep, 1e-4f);
}

TEST_F(PhysicsTest, DragTakesItsShareOffEachStep) {
    eng::GameObject* g = object("puck");
    sphere(g);
    eng::Rigidbody* rb = body(g, false, false);
    rb->drag = 2;
    rb->setVelocity({10, 0, 0});
    steps(50);
    // Each step divides the speed by 1 + 2 * 0.02 = 1.04, which leaves about 1.407 after 50 steps.
    // The smooth decay 10 * e^-2 would be about 1.353, far outside the tolerance.
    EXPECT_NEAR(rb->velocity().x, 10.0f * std::pow(1.0f / (1.0f + 2 * kStep), 50.0f), 1e-3f);
}

TEST_F(PhysicsTest, ConstraintsFreezeWorldAxes) {
    eng::GameObject* g = object("crate", {0, 5, 0});
    box(g);
    // Gravity is left on, so the height holds only because of the frozen axis.
    eng::Rigidbody* rb = body(g);
    rb->constraints = eng::RigidbodyConstraints::FreezePositionY | eng::RigidbodyConstraints::FreezeRotation;
    steps();
    // The point is 1 above the centre, so the push would tip the crate if rotation were not
    // frozen, while x stays free to move.
    rb->addForceAtPosition({10, 0, 0}, {0, 6, 0});
    steps(10);
    EXPECT_FLOAT_EQ(g->transform().position().y, 5.0f);
    EXPECT_GT(g->transform().position().x, 0.0f);
    EXPECT_NEAR(glm::length(rb->angularVelocity()), 0.0f, 1e-6f);
    // Flags changed on a live body must take effect in the following steps, without building the
    // body anew.
    rb->constraints = eng::RigidbodyConstraints::None;  // released
    steps(10);
    EXPECT_LT(g->transform().position().y, 5.0f);
}

TEST_F(PhysicsTest, KinematicSwitch) {
    // The top of the floor is at y = 0, so a unit box comes to rest with its centre at 0.5.
    eng::GameObject* floor = object("floor", {0, -0.5f, 0});
    box(floor, {20, 1, 20});
    eng::GameObject* g = object("car", {0, 3, 0});
    box(g);
    eng::Rigidbody* rb = body(g);
    // After 0.4 seconds the car has dropped about 0.8 and is still in the air, so there is a real
    // velocity for the switch to cancel.
    steps(20);
    ASSERT_LT(rb->velocity().y, -1.0f);
    // Kinematic: it stops dead, reads a velocity of 0 and ignores forces and velocity writes.
    rb->isKinematic = true;
    // Read before another step: the velocity has to be 0 as soon as the flag is set.
    EXPECT_EQ(rb->velocity(), Vec3(0));
    rb->addForce({0, 1000, 0});
    rb->setVelocity({0, 10, 0});
    float y = g->transform().position().y;
    steps(10);
    EXPECT_FLOAT_EQ(g->transform().position().y, y);
    EXPECT_EQ(rb->velocity(), Vec3(0));
    EXPECT_EQ(rb->angularVelocity(), Vec3(0));
    // Code moves it; released, it falls from there, starting at rest.
    g->transform().setPosition({2, 4, 0});
    // Stepping while still kinematic lets the simulation take over the new place before the
    // release.
    steps();
    rb->isKinematic = false;
    // Neither the old falling speed nor the jump to the new place may come back as velocity.
    EXPECT_EQ(rb->velocity(), Vec3(0));
    steps(2);
    EXPECT_NEAR(g->transform().position().x, 2.0f, 1e-5f);
    EXPECT_LT(g->transform().position().y, 4.0f);
    // Exactly two steps of gravity from rest, 9.81 * 2 * 0.02 = 0.392; any leftover speed or
    // ignored write would show here.
    EXPECT_NEAR(rb->velocity().y, -9.81f * 2 * kStep, 1e-3f);
    steps(100);
    EXPECT_NEAR(g->transform().position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, ReleasedBodyTakesAVelocitySetInTheSameFrame) {
    eng::GameObject* g = object("bus");
    box(g);
    eng::Rigidbody* rb = body(g, true, false);
    steps();
    // The flag has to be cleared first, since a velocity written to a kinematic body is ignored.
    // The write must then survive although no step has run since the release.
    rb->isKinematic = false;
    rb->setVelocity({-5, 0, -8});
    steps();
    EXPECT_NEAR(rb->velocity().x, -5.0f, 1e-5f);
    EXPECT_NEAR(g->transform().position().z, -8 * kStep, 1e-5f);
}

TEST_F(PhysicsTest, KinematicBodyPushesDynamicOnesWhereCodeMovesIt) {
    eng::GameObject* paddle = object("paddle", {-2, 0, 0});
    box(paddle, {1, 2, 2});
    body(paddle, true);
    eng::GameObject* ball = object("ball", {0, 0, 0});
    sphere(ball);
    body(ball, false, false);
    // 20 moves of 0.1 bring the paddle from -2 to 0 and its front face to 0.5, through the place
    // where the ball started.
    for (int i = 0; i < 20; ++i) {
        paddle->transform().setPosition(paddle->transform().position() + Vec3(0.1f, 0, 0));
        steps();
    }
    // A transform move is a jump, not a motion: the ball is pushed out of the way, not flung.
    EXPECT_NEAR(paddle->transform().position().x, 0.0f, 1e-5f);
    EXPECT_GT(ball->transform().position().x, 0.5f);
    // 5 is the paddle's apparent speed, 0.1 per step of 0.02; a ball reaching it would show that
    // the jumps were taken as motion.
    EXPECT_LT(ball->getComponent<eng::Rigidbody>()->velocity().x, 5.0f);
}

TEST_F(PhysicsTest, CodeMovesADynamicBodyAndItCarriesOnFromThere) {
    eng::GameObject* g = object("car");
    box(g);
    eng::Rigidbody* rb = body(g, false, false);
    rb->setVelocity({1, 0, 0});
    steps(5);
    // Writing the transform moves the body but leaves its velocity alone, so the next step adds 1
    // * 0.02 and ends at 10.02.
    g->transform().setPosition({10, 0, 0});
    steps();
    EXPECT_NEAR(g->transform().position().x, 10 + kStep, 1e-4f);
    EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-5f);
}

TEST_F(PhysicsTest, CopiesMoveOnTheirOwnFromTheStart) {
    eng::GameObject* shell = object("shell", {0, 0, 0});
    sphere(shell, 0.1f);
    eng::Rigidbody* original = body(shell, false, false);
    original->mass = 0.5f;
    steps();
    // The turn of 90 degrees about y makes the copy's local z point along world x, so the relative
    // force below shows up in velocity().x.
    eng::GameObject* copy = w->instantiate(*shell, {0, 0, 10}, eng::eulerToQuat({0, 90, 0}));
    auto* rb = copy->getComponent<eng::Rigidbody>();
    ASSERT_NE(rb, original);
    rb->addRelativeForce({0, 0, 100});  // given once, right after it is made
    steps();
    // 100 * 0.02 / 0.5 = 4. This holds only if the mass was copied and the force was accepted
    // before the copy's first step.
    EXPECT_NEAR(rb->velocity().x, 100 * kStep / 0.5f, 1e-4f);
    EXPECT_EQ(original->velocity(), Vec3(0));
    EXPECT_EQ(shell->transform().position(), Vec3(0));
}

TEST_F(PhysicsTest, GravityOfTheWorld) {
    // Replaces the whole vector, so nothing is left of the usual pull along y.
    physics().setGravity({0, 0, -2});
    eng::GameObject* g = object("leaf");
    sphere(g);
    eng::Rigidbody* rb = body(g);
    steps(10);
    EXPECT_NEAR(rb->velocity().z, -2 * 10 * kStep, 1e-4f);
    EXPECT_NEAR(rb->velocity().y, 0.0f, 1e-6f);
}

TEST_F(PhysicsTest, CollidersOnChildrenFormOneBody) {
    eng::GameObject* floor = object("floor", {0, -0.5f, 0});
    box(floor, {20, 1, 20});
    eng::GameObject* cart = object("cart", {0, 2, 0});
    // The cart has no collider; its shape comes from the children added afterwards, which must
    // join a body that already exists.
    eng::Rigidbody* rb = body(cart);
    eng::GameObject* left = object("left", {-1, 2, 0}, cart);
    eng::GameObject* right = object("right", {1, 2, 0}, cart);
    box(left);
    box(right);
    steps(100);
    // It rests on both children, level.
    EXPECT_NEAR(cart->transform().position().y, 0.5f, 0.05f);
    EXPECT_NEAR(left->transform().position().y, 0.5f, 0.05f);
    EXPECT_NEAR(right->transform().position().y, 0.5f, 0.05f);
    EXPECT_EQ(left->getComponent<eng::Collider>()->attachedRigidbody(), rb);
    // Without its body the children stand still.
    w->destroy(rb);
    steps();
    EXPECT_EQ(left->getComponent<eng::Collider>()->attachedRigidbody(), nullptr);
    float y = cart->transform().position().y;
    steps(10);
    EXPECT_FLOAT_EQ(cart->transform().position().y, y);
}

TEST_F(PhysicsTest, BodyAddedLaterTakesTheCollidersAlreadyThere) {
    eng::GameObject* g = object("part", {0, 5, 0});
    eng::GameObject* piece = object("piece", {0, 5, 1}, g);
    box(g);
    box(piece);
    // Without a body the colliders are static, so gravity does not move them.
    steps(3);
    EXPECT_FLOAT_EQ(g->transform().position().y, 5.0f);
    eng::Rigidbody* rb = body(g);
    steps(10);
    EXPECT_LT(g->transform().position().y, 5.0f);
    // Adding the body must also gather the collider on the child, which then falls with it as one
    // piece.
    EXPECT_EQ(piece->getComponent<eng::Collider>()->attachedRigidbody(), rb);
    EXPECT_NEAR(piece->transform().position().y, g->transform().position().y, 1e-4f);
}

TEST_F(PhysicsTest, CollidersFollowTheTransformsScale) {
    eng::GameObject* floor = object("floor", {0, -0.5f, 0});
    box(floor, {20, 1, 20});
    eng::GameObject* g = object("crate", {0, 3, 0});
    // A unit box scaled by 2 is 2 high, so the crate rests with its centre at 1.0; without the
    // scale it would settle at 0.5.
    g->transform().setLocalScale({2, 2, 2});
    box(g);
    body(g);
    steps(100);
    EXPECT_NEAR(g->transform().position().y, 1.0f, 0.05f);
}

}  // namespace
}  // namespace phys
