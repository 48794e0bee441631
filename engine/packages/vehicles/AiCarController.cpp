/*
 * Drives a car by correcting its velocity each fixed step instead of simulating wheels. The
 * velocity is split into a part along the flat heading, which moves toward the wanted speed, and a
 * sideways part, which is reduced. One force applies both corrections, and the yaw rate is then
 * set directly.
 */
#include "engine/packages/vehicles/AiCarController.h"

#include <algorithm>

#include "engine/core/Register.h"
#include "engine/physics/Bullet.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

namespace {
constexpr float kKmh = 3.6f;
constexpr float kDegToRad = 3.14159265f / 180.0f;
constexpr float kFullTurnSpeed = 5.0f;  // m/s from which it turns at the full rate
}  // namespace

float AiCarController::speed() const {
    Rigidbody* rb = getComponent<Rigidbody>();
    if (!rb) return 0.0f;
    Vec3 v = rb->velocity();
    v.y = 0.0f;
    return glm::length(v) * kKmh;
}

void AiCarController::fixedUpdate() {
    Rigidbody* rb = getComponent<Rigidbody>();
    if (!rb || !rb->isActiveAndEnabled() || rb->isKinematic) return;
    // The controller does the gripping; the body itself slides freely on the ground.
    rb->bulletBody().setFriction(0.0f);
    const float dt = time().deltaTime();
    Vec3 fwd = transform()->forward();
    fwd.y = 0.0f;
    if (glm::length(fwd) < 1e-4f) return;  // on its nose or tail: nothing to drive
    fwd = glm::normalize(fwd);
    const Vec3 v = rb->velocity();
    const float along = glm::dot(v, fwd);
    const Vec3 side = v - fwd * along - axis::up * v.y;
    const float wanted = throttle * maxSpeed / kKmh;
    // At 5 m/s² and a step of 0.02 s the speed changes by 0.1 m/s at most, and the last change
    // lands on the wanted speed.
    const float change = std::clamp(wanted - along, -acceleration * dt, acceleration * dt);
    // The cap of 1 keeps a high grip from pushing the car out the other side.
    const Vec3 push = fwd * change - side * std::min(1.0f, grip * dt);
    rb->addForce(push * (rb->mass / dt));

    // Half the turn rate at 2.5 m/s; negative in reverse, which swaps the turning direction.
    const float pace = std::clamp(along / kFullTurnSpeed, -1.0f, 1.0f);
    const Vec3 w = rb->angularVelocity();
    rb->setAngularVelocity({w.x, steer * turnRate * kDegToRad * pace, w.z});
}

}  // namespace eng

ENG_COMPONENT_NAMED(eng::AiCarController, eng::Behaviour, "AiCarController") {
    c.field("throttle", &eng::AiCarController::throttle);
    c.field("steer", &eng::AiCarController::steer);
    c.field("maxSpeed", &eng::AiCarController::maxSpeed);
    c.field("acceleration", &eng::AiCarController::acceleration);
    c.field("turnRate", &eng::AiCarController::turnRate);
    c.field("grip", &eng::AiCarController::grip);
}
