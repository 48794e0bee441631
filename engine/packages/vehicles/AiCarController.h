#pragma once
#include "engine/core/Behaviour.h"
#include "engine/packages/vehicles/Bounded.h"

namespace eng {

// A simpler car for computer drivers: the Rigidbody on its object is pushed
// along its heading toward `throttle` × `maxSpeed` (a throttle of 0 brakes it
// to a stop), its sideways slip is taken out at `grip` per second, and it
// turns by `steer`, more slowly when it is nearly standing. The body slides on
// the ground without friction: the controller does the gripping.
class AiCarController : public Behaviour {
public:
    Bounded<-1, 1> throttle;
    Bounded<-1, 1> steer;  // positive to the right
    float maxSpeed = 60.0f;      // km/h
    float acceleration = 5.0f;   // m/s²
    float turnRate = 60.0f;      // degrees a second at full steering
    float grip = 5.0f;

    // km/h over the ground, 0 while kinematic.
    float speed() const;

    void fixedUpdate() override;
};

}  // namespace eng
