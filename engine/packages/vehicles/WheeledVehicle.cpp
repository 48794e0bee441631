/*
 * Keeps a raycast drive attached to the object's Rigidbody and gives derived vehicles their wheel
 * mounts, steering and speed readings. A physics step begins with prepareStep, which attaches the
 * drive if needed and hands over the previous step's wheel push; steering and the limit speed
 * build on that. After the frame's updates the wheel models are placed from the drive, and
 * disabling gives any pending push back before detaching.
 */
#include "engine/packages/vehicles/WheeledVehicle.h"

#include "engine/core/Register.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

namespace {
constexpr float kKmh = 3.6f;
constexpr float kDegToRad = 3.14159265f / 180.0f;
}  // namespace

// Measured in the body's plane, as the wheels turn: a jump's rise and fall is no speed.
float WheeledVehicle::speed() const {
    Rigidbody* rb = getComponent<Rigidbody>();
    if (!rb) return 0.0f;
    const Vec3 v = rb->velocity();
    const Vec3 up = transform()->up();
    return glm::length(v - up * glm::dot(v, up)) * kKmh;
}

float WheeledVehicle::forwardSpeed() const {
    Rigidbody* rb = getComponent<Rigidbody>();
    return rb ? glm::dot(rb->velocity(), transform()->forward()) * kKmh : 0.0f;
}

std::vector<detail::WheelMount> WheeledVehicle::mountsAt(Rigidbody& rb, const std::vector<Ref<GameObject>>& wheels,
                                                         int front, float side) {
    // Measured again only when the wheel count changes, since placeVisuals moves the models and a
    // later attach would read sprung positions. An empty entry stores a zero to keep the indices
    // matched.
    if (rest_.size() != wheels.size()) {
        rest_.clear();
        for (const auto& w : wheels) rest_.push_back(w ? transform()->inverseTransformPoint(w->transform().position()) : Vec3(0));
    }
    const Vec3 com = transform()->transformPoint(rb.centerOfMass);
    const Quat toBody = glm::inverse(transform()->rotation());
    std::vector<detail::WheelMount> out;
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        if (!wheels[i]) continue;
        // Offsets run from the centre of mass, in world lengths along the body's axes, so the
        // object's scale is already in them.
        const Vec3 centre = toBody * (transform()->transformPoint(rest_[i]) - com);
        // The two shifts cancel for the model: with side 0.2 the wheel sits 0.2 along +x while its
        // model stays put.
        out.push_back({centre + Vec3(side, 0, 0), static_cast<int>(i) < front, wheels[i], Vec3(-side, 0, 0)});
    }
    return out;
}

Rigidbody* WheeledVehicle::prepareStep() {
    Rigidbody* rb = getComponent<Rigidbody>();
    if (!rb || !rb->isActiveAndEnabled()) {
        drive_.detach(world());
        return nullptr;
    }
    if (!drive_.attached() || body_.get() != rb) {
        detail::SuspensionTuning t;
        t.wheelRadius = wheelRadius;
        t.restLength = suspensionRestLength;
        t.stiffness = suspensionStiffness;
        t.grip = grip;
        drive_.attach(world(), *rb, wheelMounts(*rb), t);
        body_ = rb;
    }
    // Set before carryOver, so that a body turned kinematic drops its waiting push.
    drive_.setLive(!rb->isKinematic);
    drive_.carryOver(time().deltaTime());
    return rb;
}

float WheeledVehicle::stepForwardSpeed() const {
    // The push is still readable after carryOver: 10 m/s forward plus a push of 0.5 m/s reads 37.8
    // km/h.
    return forwardSpeed() + glm::dot(drive_.push(), transform()->forward()) * kKmh;
}

void WheeledVehicle::steer(float input, float dt) {
    // At 150 degrees a second and a 0.02 s step the angle moves up to 3 degrees, so 30 degrees
    // takes ten steps.
    steerAngle_ = moveTowards(steerAngle_, input * maxSteerAngle, steerSpeed * dt);
    for (int i = 0; i < drive_.wheelCount(); ++i) drive_.setSteering(i, drive_.isFront(i) ? steerAngle_ * kDegToRad : 0.0f);
}

void WheeledVehicle::lateUpdate() {
    Rigidbody* rb = body_.get();
    if (!rb || !drive_.attached()) return;
    drive_.placeVisuals(transform()->transformPoint(rb->centerOfMass), transform()->rotation());
}

void WheeledVehicle::onDisable() {
    // The body stays behind: it keeps what the wheels last gave it.
    if (body_) drive_.handBack();
    // Must follow handBack, because detaching destroys the vehicle that holds the push.
    drive_.detach(world());
}

}  // namespace eng

ENG_COMPONENT_NAMED(eng::WheeledVehicle, eng::Behaviour, "WheeledVehicle") {
    c.field("wheelRadius", &eng::WheeledVehicle::wheelRadius);
    c.field("suspensionRestLength", &eng::WheeledVehicle::suspensionRestLength);
    c.field("suspensionStiffness", &eng::WheeledVehicle::suspensionStiffness);
    c.field("grip", &eng::WheeledVehicle::grip);
    c.field("maxSteerAngle", &eng::WheeledVehicle::maxSteerAngle);
    c.field("steerSpeed", &eng::WheeledVehicle::steerSpeed);
}
