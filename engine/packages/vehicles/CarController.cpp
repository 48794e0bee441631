#include "engine/packages/vehicles/CarController.h"

#include <algorithm>

#include "engine/core/Register.h"
#include "engine/input/Input.h"
#include "engine/packages/vehicles/CarSettings.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

namespace {
constexpr float kKmh = 3.6f;
// Rolling resistance while neither pedal drives, m/s².
constexpr float kCoastDeceleration = 0.5f;
constexpr float kHandbrakeDeceleration = 12.0f;
constexpr float kHandbrakeGrip = 0.5f;  // of the normal grip: the rear slides
constexpr float kReverseShare = 0.6f;   // of the forward acceleration
constexpr float kDegToRad = 3.14159265f / 180.0f;
}  // namespace

// Measured in the body's own plane, as the wheels turn: the springs' work
// against gravity between physics steps is no speed.
float CarController::speed() const {
    Rigidbody* rb = getComponent<Rigidbody>();
    if (!rb) return 0.0f;
    const Vec3 v = rb->velocity();
    const Vec3 up = transform()->up();
    return glm::length(v - up * glm::dot(v, up)) * kKmh;
}

float CarController::forwardSpeed() const {
    Rigidbody* rb = getComponent<Rigidbody>();
    return rb ? glm::dot(rb->velocity(), transform()->forward()) * kKmh : 0.0f;
}

void CarController::readInputs() {
    if (!inputEnabled) {
        throttle_ = brake_ = steer_ = 0.0f;
        handbrake_ = false;
        return;
    }
    const Input& in = world().service<Input>();
    const CarSettings& s = world().service<CarSettings>();
    throttle_ = std::clamp(in.getAxis(CarSettings::kThrottleAxis), 0.0f, 1.0f);
    brake_ = std::clamp(in.getAxis(CarSettings::kBrakeAxis), 0.0f, 1.0f);
    handbrake_ = in.getAxis(CarSettings::kHandbrakeAxis) > 0.5f;
    float steer = 0.0f;
    if (s.steerByTilt) steer = s.tiltForFullLock > 0.0f ? in.acceleration().x / s.tiltForFullLock : 0.0f;
    else if (s.steerWithWheel) steer = in.getAxis(CarSettings::kWheelAxis);
    else steer = in.getAxis(CarSettings::kSteerAxis);
    steer_ = std::clamp(steer, -1.0f, 1.0f);
}

void CarController::attach(Rigidbody& rb) {
    if (wheelRest_.empty()) {
        for (const auto& w : frontWheels) wheelRest_.push_back(w ? transform()->inverseTransformPoint(w->transform().position()) : Vec3(0));
        for (const auto& w : rearWheels) wheelRest_.push_back(w ? transform()->inverseTransformPoint(w->transform().position()) : Vec3(0));
    }
    const Vec3 com = transform()->transformPoint(rb.centerOfMass);
    const Quat toBody = glm::inverse(transform()->rotation());
    std::vector<detail::WheelMount> mounts;
    const int front = frontWheels.size();
    for (int i = 0; i < static_cast<int>(wheelRest_.size()); ++i) {
        const Ref<GameObject> visual = i < front ? frontWheels[i] : rearWheels[i - front];
        if (!visual) continue;
        const Vec3 world = transform()->transformPoint(wheelRest_[static_cast<std::size_t>(i)]);
        mounts.push_back({toBody * (world - com), i < front, visual});
    }
    detail::SuspensionTuning t;
    t.wheelRadius = wheelRadius;
    t.restLength = suspensionRestLength;
    t.stiffness = suspensionStiffness;
    t.grip = grip;
    drive_.attach(world(), rb, mounts, t);
    body_ = &rb;
}

void CarController::fixedUpdate() {
    Rigidbody* rb = getComponent<Rigidbody>();
    if (!rb || !rb->isActiveAndEnabled()) {
        drive_.detach(world());
        return;
    }
    if (!drive_.attached() || body_.get() != rb) attach(*rb);
    drive_.setLive(!rb->isKinematic);
    readInputs();

    const float dt = time().deltaTime();
    steerAngle_ = moveTowards(steerAngle_, steer_ * maxSteerAngle, steerSpeed * dt);
    const float fwd = forwardSpeed();
    const float mass = rb->mass;
    float drive = 0.0f;     // newtons, whole car
    float braking = kCoastDeceleration;  // m/s²
    if (brake_ > 0.0f && fwd > 1.0f) {
        braking = std::max(braking, brake_ * brakeDeceleration);
    } else if (brake_ > 0.0f) {
        if (fwd > -maxReverseSpeed) drive = -brake_ * acceleration * kReverseShare * mass;
    } else if (throttle_ > 0.0f && fwd < maxSpeed) {
        drive = throttle_ * acceleration * mass;
    }
    const int n = drive_.wheelCount();
    int rear = 0;
    for (int i = 0; i < n; ++i) rear += drive_.isFront(i) ? 0 : 1;
    for (int i = 0; i < n; ++i) {
        const bool front = drive_.isFront(i);
        const bool held = handbrake_ && !front;
        drive_.setSteering(i, front ? steerAngle_ * kDegToRad : 0.0f);
        drive_.setEngineForce(i, held ? 0.0f : drive / static_cast<float>(n));
        const float decel = held ? std::max(braking, kHandbrakeDeceleration) : braking;
        const float share = held ? static_cast<float>(rear) : static_cast<float>(n);
        drive_.setBrake(i, decel * mass * dt / share);
        drive_.setGrip(i, held ? grip * kHandbrakeGrip : grip);
    }
}

void CarController::lateUpdate() {
    Rigidbody* rb = body_.get();
    if (!rb || !drive_.attached()) return;
    drive_.placeVisuals(transform()->transformPoint(rb->centerOfMass), transform()->rotation());
}

void CarController::onDisable() { drive_.detach(world()); }

}  // namespace eng

ENG_COMPONENT_NAMED(eng::CarController, eng::Behaviour, "CarController") {
    c.field("frontWheels", &eng::CarController::frontWheels);
    c.field("rearWheels", &eng::CarController::rearWheels);
    c.field("wheelRadius", &eng::CarController::wheelRadius);
    c.field("suspensionRestLength", &eng::CarController::suspensionRestLength);
    c.field("suspensionStiffness", &eng::CarController::suspensionStiffness);
    c.field("grip", &eng::CarController::grip);
    c.field("acceleration", &eng::CarController::acceleration);
    c.field("brakeDeceleration", &eng::CarController::brakeDeceleration);
    c.field("maxSpeed", &eng::CarController::maxSpeed);
    c.field("maxReverseSpeed", &eng::CarController::maxReverseSpeed);
    c.field("maxSteerAngle", &eng::CarController::maxSteerAngle);
    c.field("steerSpeed", &eng::CarController::steerSpeed);
    c.field("inputEnabled", &eng::CarController::inputEnabled);
}
