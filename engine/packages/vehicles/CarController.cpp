/*
 * Turns the player's input axes into engine force, brake and grip for each wheel. A fixed step
 * prepares the body, reads the inputs, steers, and then picks one action from the pedals before
 * sharing it among the wheels. The inputs live in members that are rewritten every step, so
 * nothing lingers once input is disabled.
 */
#include "engine/packages/vehicles/CarController.h"

#include <algorithm>

#include "engine/core/Register.h"
#include "engine/input/Input.h"
#include "engine/packages/vehicles/CarSettings.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

namespace {
// Rolling resistance while neither pedal drives, m/s².
constexpr float kCoastDeceleration = 0.5f;
constexpr float kHandbrakeDeceleration = 12.0f;
constexpr float kHandbrakeGrip = 0.5f;  // of the normal grip: the rear slides
constexpr float kReverseShare = 0.6f;   // of the forward acceleration
}  // namespace

void CarController::readInputs() {
    // Zeroed inputs do not skip the step: the car still rolls out under the coasting deceleration.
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
    // Tilt is divided by the tilt that means full lock, so half of it steers 0.5; a setting of 0
    // or less steers straight.
    if (s.steerByTilt) steer = s.tiltForFullLock > 0.0f ? in.acceleration().x / s.tiltForFullLock : 0.0f;
    else if (s.steerWithWheel) steer = in.getAxis(CarSettings::kWheelAxis);
    else steer = in.getAxis(CarSettings::kSteerAxis);
    steer_ = std::clamp(steer, -1.0f, 1.0f);
}

std::vector<detail::WheelMount> CarController::wheelMounts(Rigidbody& rb) {
    std::vector<Ref<GameObject>> wheels = frontWheels.items();
    wheels.insert(wheels.end(), rearWheels.begin(), rearWheels.end());
    // Front wheels must come first in the list, as only their number tells the two groups apart.
    return mountsAt(rb, wheels, frontWheels.size());
}

void CarController::fixedUpdate() {
    Rigidbody* rb = prepareStep();
    if (!rb) return;
    readInputs();
    const float dt = time().deltaTime();
    steer(steer_, dt);

    const float fwd = stepForwardSpeed();
    const float mass = rb->mass;
    float drive = 0.0f;                  // newtons, whole car
    float braking = kCoastDeceleration;  // m/s²
    // The brake pedal outranks the throttle. Above 1 km/h forward it slows the car; below that it
    // drives backward, until the reverse limit is reached.
    if (brake_ > 0.0f && fwd > 1.0f) braking = std::max(braking, brake_ * brakeDeceleration);
    else if (brake_ > 0.0f) drive = fwd > -maxReverseSpeed ? -brake_ * acceleration * kReverseShare * mass : 0.0f;
    else if (throttle_ > 0.0f && fwd < maxSpeed) drive = throttle_ * acceleration * mass;

    const int n = drive_.wheelCount();
    int rear = 0;
    for (int i = 0; i < n; ++i) rear += drive_.isFront(i) ? 0 : 1;
    for (int i = 0; i < n; ++i) {
        const bool held = handbrake_ && !drive_.isFront(i);
        // The share of a held wheel is dropped, not passed to the others: with four wheels, two of
        // them held, half the drive remains.
        drive_.setEngineForce(i, held ? 0.0f : drive / static_cast<float>(n));
        const float decel = held ? std::max(braking, kHandbrakeDeceleration) : braking;
        // Deceleration × mass × step is an impulse, split over the wheels that supply it: 12 m/s²
        // on 1000 kg for 0.02 s is 240, or 120 for each of two rear wheels. A held wheel is itself
        // a rear one, so rear is at least 1 here.
        drive_.setBrake(i, decel * mass * dt / static_cast<float>(held ? rear : n));
        // Written every step, so full grip returns once the handbrake is released.
        drive_.setGrip(i, held ? grip * kHandbrakeGrip : grip);
    }
}

}  // namespace eng

ENG_COMPONENT_NAMED(eng::CarController, eng::WheeledVehicle, "CarController") {
    c.field("frontWheels", &eng::CarController::frontWheels);
    c.field("rearWheels", &eng::CarController::rearWheels);
    c.field("acceleration", &eng::CarController::acceleration);
    c.field("brakeDeceleration", &eng::CarController::brakeDeceleration);
    c.field("maxSpeed", &eng::CarController::maxSpeed);
    c.field("maxReverseSpeed", &eng::CarController::maxReverseSpeed);
    c.field("inputEnabled", &eng::CarController::inputEnabled);
}
