#pragma once
#include "engine/packages/vehicles/Bounded.h"
#include "engine/packages/vehicles/WheeledVehicle.h"

namespace eng {

// A motorbike or bicycle. Scripts write its inputs; each keeps to its range
// (a throttle of 1.1 drives as 1). The rear wheel drives, the front wheel
// steers; each wheel stands on two rays side by side, so the bike stays
// upright without a rider's balance.
class BikeController : public WheeledVehicle {
public:
    BikeController();

    Ref<GameObject> frontWheel;
    Ref<GameObject> rearWheel;

    Bounded<0, 1> forwardThrottle;
    Bounded<-1, 0> backwardThrottle;
    Bounded<-1, 1> steering;  // positive to the right
    bool boost = false;

    // Full-throttle acceleration in km/h per second (before grip and slopes).
    float enginePower = 30.0f;
    float maxForwardSpeed = 60.0f;   // km/h
    float maxBackwardSpeed = 15.0f;  // km/h
    float boostFactor = 1.5f;        // of the power and of the forward limit
    float halfTrack = 0.25f;         // how far each wheel's rays stand from its middle

    void fixedUpdate() override;

protected:
    std::vector<detail::WheelMount> wheelMounts(Rigidbody& rb) override;
};

}  // namespace eng
