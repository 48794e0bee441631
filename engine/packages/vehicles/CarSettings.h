#pragma once
#include "engine/core/Service.h"

namespace eng {

class World;

// Where the package's cars take their steering from, for the whole game:
// the on-screen steering buttons (both flags off), the on-screen wheel, or the
// device's tilt. The game switches them with its control sets; they hold across
// scene loads.
class CarSettings : public Service {
public:
    explicit CarSettings(World&) {}

    bool steerWithWheel = false;
    bool steerByTilt = false;  // wins when both are on
    // Sideways tilt, in g, that gives full steering.
    float tiltForFullLock = 0.5f;

    // The input axes the package's on-screen controls write and its cars read.
    static constexpr const char* kThrottleAxis = "Throttle";    // 0 to 1
    static constexpr const char* kBrakeAxis = "Brake";          // 0 to 1; reverses from a stop
    static constexpr const char* kSteerAxis = "Steer";          // -1 to 1, the steering buttons
    static constexpr const char* kWheelAxis = "SteerWheel";     // -1 to 1, the on-screen wheel
    static constexpr const char* kHandbrakeAxis = "Handbrake";  // 0 or 1
};

}  // namespace eng
