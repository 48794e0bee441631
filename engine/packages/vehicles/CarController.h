#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/packages/vehicles/RaycastDrive.h"

namespace eng {

class Rigidbody;

// A player car on Bullet's raycast vehicle. It needs a Rigidbody (and its
// colliders) on its own object; the wheel objects mark where the wheels are
// and are turned and spun as models. While its input switch is on it reads the
// package's input axes (CarSettings): throttle, brake (which reverses once the
// car stands), steering from the source the settings choose, and the handbrake
// on the rear wheels. With the switch off the car ignores the driver and rolls
// to a stop. A kinematic body is left alone and reads a speed of 0.
class CarController : public Behaviour {
public:
    RefList<GameObject> frontWheels;  // steered
    RefList<GameObject> rearWheels;   // held by the handbrake
    float wheelRadius = 0.4f;
    float suspensionRestLength = 0.3f;
    float suspensionStiffness = 30.0f;
    float grip = 2.0f;
    float acceleration = 6.0f;        // m/s² at full throttle
    float brakeDeceleration = 10.0f;  // m/s² at full brake
    float maxSpeed = 140.0f;          // km/h
    float maxReverseSpeed = 25.0f;    // km/h
    float maxSteerAngle = 30.0f;      // degrees
    float steerSpeed = 150.0f;        // degrees per second the front wheels turn
    // The input switch.
    bool inputEnabled = true;

    // km/h over the ground (in the body's own plane), whichever way the car moves.
    float speed() const;
    // km/h along the car's heading, negative backwards.
    float forwardSpeed() const;
    // The driver's inputs as last read: 0 to 1, steering -1 (left) to 1.
    float throttleInput() const { return throttle_; }
    float brakeInput() const { return brake_; }
    float steerInput() const { return steer_; }
    bool handbrakeInput() const { return handbrake_; }

    void fixedUpdate() override;
    void lateUpdate() override;
    void onDisable() override;

private:
    void readInputs();
    void attach(Rigidbody& rb);

    detail::RaycastDrive drive_;
    Ref<Rigidbody> body_;
    std::vector<Vec3> wheelRest_;  // wheel centres in the car's own space, taken once
    float throttle_ = 0, brake_ = 0, steer_ = 0;
    bool handbrake_ = false;
    float steerAngle_ = 0;  // degrees
};

}  // namespace eng
