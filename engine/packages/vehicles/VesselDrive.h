#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/packages/vehicles/CarSettings.h"

namespace eng {

// A ship, boat or jet ski on the Rigidbody of its own object. At or below
// `waterLevel` the body is held at that height, kept level and driven: its
// speed along its heading goes toward throttle × `topSpeed` and the steering
// axis turns it. Above the water it is left to gravity (a jet ski leaving a
// ramp comes down again) and nothing drives it. A kinematic or missing body is
// left alone.
class VesselDrive : public Behaviour {
public:
    float waterLevel = 0.0f;     // world height the body's origin floats at
    float topSpeed = 30.0f;      // km/h at full throttle
    float acceleration = 3.0f;   // m/s² toward the throttle's speed
    float turnRate = 30.0f;      // degrees a second at full steering
    float sideDrag = 3.0f;       // share of sideways drift the water takes away a second
    std::string throttleAxis = CarSettings::kThrottleAxis;  // -1 (astern) to 1
    std::string steerAxis = CarSettings::kSteerAxis;        // -1 (left) to 1
    // The input switch: off, the vessel ignores the axes and slows to a stop.
    bool inputEnabled = true;

    float throttleInput() const { return throttle_; }
    float steerInput() const { return steer_; }
    // Held at the water in the last physics step.
    bool afloat() const { return afloat_; }
    // km/h along the heading, negative astern.
    float speed() const;

    void fixedUpdate() override;
    void onDisable() override { afloat_ = false; }

private:
    void readInputs();
    float throttle_ = 0.0f, steer_ = 0.0f;
    bool afloat_ = false;
};

}  // namespace eng
