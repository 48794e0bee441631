#include "engine/packages/vehicles/VesselDrive.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Register.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

namespace {
constexpr float kKmh = 3.6f;
constexpr float kDegToRad = 0.017453292519943295f;
// Higher than this above the water the body is in the air.
constexpr float kSurfaceBand = 0.01f;

// The heading on the water: the forward axis laid flat (+z for a hull that points straight up or down).
Vec3 flatForward(const Transform& t) {
    Vec3 f = t.forward();
    f.y = 0.0f;
    const float len = glm::length(f);
    return len > 1e-4f ? f / len : axis::forward;
}
}  // namespace

void VesselDrive::readInputs() {
    if (!inputEnabled) {
        throttle_ = steer_ = 0.0f;
        return;
    }
    const Input& in = world().service<Input>();
    throttle_ = std::clamp(in.getAxis(throttleAxis), -1.0f, 1.0f);
    steer_ = std::clamp(in.getAxis(steerAxis), -1.0f, 1.0f);
}

float VesselDrive::speed() const {
    const Rigidbody* rb = getComponent<Rigidbody>();
    if (!rb || !rb->isActiveAndEnabled()) return 0.0f;
    return glm::dot(rb->velocity(), flatForward(*transform())) * kKmh;
}

void VesselDrive::fixedUpdate() {
    Rigidbody* rb = getComponent<Rigidbody>();
    afloat_ = false;
    if (!rb || !rb->isActiveAndEnabled() || rb->isKinematic) return;
    readInputs();
    Transform& t = *transform();
    Vec3 p = t.position();
    Vec3 v = rb->velocity();
    // Above the surface (off a ramp, or lifted by a push) gravity has it.
    if (p.y > waterLevel + kSurfaceBand) return;
    afloat_ = true;

    if (p.y != waterLevel) {
        p.y = waterLevel;
        t.setPosition(p);
    }
    const Vec3 fwd = flatForward(t);
    // Level on the water: only the heading is kept.
    if (std::abs(t.up().y - 1.0f) > 1e-6f) t.setRotation(glm::angleAxis(std::atan2(fwd.x, fwd.z), axis::up));
    // The water carries the weight, so the height holds through the step.
    if (rb->useGravity)
        if (auto* physics = world().findService<PhysicsWorld>()) rb->addForce(-physics->gravity() * rb->mass);

    const float dt = time().deltaTime();
    const float along = glm::dot(v, fwd);
    const float target = throttle_ * topSpeed / kKmh;
    const float next = moveTowards(along, target, acceleration * dt);
    Vec3 side = v - fwd * along;
    side.y = 0.0f;
    side *= std::max(0.0f, 1.0f - sideDrag * dt);
    rb->setVelocity(fwd * next + side);
    // Turning right (positive steering) takes the bow from +z toward +x.
    rb->setAngularVelocity({0.0f, steer_ * turnRate * kDegToRad, 0.0f});
}

}  // namespace eng

ENG_COMPONENT_NAMED(eng::VesselDrive, eng::Behaviour, "VesselDrive") {
    c.field("waterLevel", &eng::VesselDrive::waterLevel);
    c.field("topSpeed", &eng::VesselDrive::topSpeed);
    c.field("acceleration", &eng::VesselDrive::acceleration);
    c.field("turnRate", &eng::VesselDrive::turnRate);
    c.field("sideDrag", &eng::VesselDrive::sideDrag);
    c.field("throttleAxis", &eng::VesselDrive::throttleAxis);
    c.field("steerAxis", &eng::VesselDrive::steerAxis);
    c.field("inputEnabled", &eng::VesselDrive::inputEnabled);
}
