#pragma once
#include "engine/packages/vehicles/WheeledVehicle.h"

namespace eng {

// A player car: four (or more) wheels on its Rigidbody, the front ones
// steered. While its input switch is on it reads the package's input axes
// (CarSettings): throttle, brake (which reverses once the car stands),
// steering from the source the settings choose, and the handbrake, which
// holds the rear wheels and lets them slide. With the switch off the car
// ignores the driver and rolls to a stop. All wheels drive.
class CarController : public WheeledVehicle {
public:
    RefList<GameObject> frontWheels;  // steered
    RefList<GameObject> rearWheels;   // held by the handbrake
    float acceleration = 6.0f;        // m/s² at full throttle
    float brakeDeceleration = 10.0f;  // m/s² at full brake
    float maxSpeed = 140.0f;          // km/h
    float maxReverseSpeed = 25.0f;    // km/h
    // The input switch.
    bool inputEnabled = true;

    // The driver's inputs as last read: 0 to 1, steering -1 (left) to 1.
    float throttleInput() const { return throttle_; }
    float brakeInput() const { return brake_; }
    float steerInput() const { return steer_; }
    bool handbrakeInput() const { return handbrake_; }

    void fixedUpdate() override;

protected:
    std::vector<detail::WheelMount> wheelMounts(Rigidbody& rb) override;

private:
    void readInputs();
    float throttle_ = 0, brake_ = 0, steer_ = 0;
    bool handbrake_ = false;
};

}  // namespace eng
