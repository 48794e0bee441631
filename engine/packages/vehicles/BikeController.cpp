#include "engine/packages/vehicles/BikeController.h"

#include <algorithm>

#include "engine/core/Register.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

namespace {
constexpr float kKmh = 3.6f;
constexpr float kCoastDeceleration = 0.5f;  // m/s² of rolling resistance
constexpr float kReverseShare = 0.5f;       // of the power, going backwards
}  // namespace

BikeController::BikeController() {
    wheelRadius = 0.33f;
    suspensionRestLength = 0.25f;
    steerSpeed = 180.0f;
}

std::vector<detail::WheelMount> BikeController::wheelMounts(Rigidbody& rb) {
    const std::vector<Ref<GameObject>> wheels{frontWheel, rearWheel};
    std::vector<detail::WheelMount> out = mountsAt(rb, wheels, 1, -halfTrack);
    for (detail::WheelMount m : mountsAt(rb, wheels, 1, halfTrack)) {
        m.visual.reset();  // the first ray pair places the model
        out.push_back(m);
    }
    return out;
}

void BikeController::fixedUpdate() {
    Rigidbody* rb = prepareStep();
    if (!rb) return;
    const float dt = time().deltaTime();
    steer(steering, dt);

    // The drive is worked out as an acceleration, so that full throttle gains
    // exactly the power setting whatever the bike weighs, and the last push
    // before a limit only just reaches it.
    const float fwd = stepForwardSpeed();
    const float factor = boost ? boostFactor : 1.0f;
    const float power = enginePower * factor;  // km/h per second at full throttle
    float gain = 0.0f;                         // km/h this step
    const float top = maxForwardSpeed * factor;
    if (forwardThrottle > 0.0f && fwd < top) gain += std::min(forwardThrottle * power * dt, top - fwd);
    if (backwardThrottle < 0.0f && fwd > -maxBackwardSpeed)
        gain += std::max(backwardThrottle * power * kReverseShare * dt, -maxBackwardSpeed - fwd);
    const float drive = dt > 0.0f ? gain / kKmh / dt * rb->mass : 0.0f;  // newtons
    // Rolling resistance only while the engine does not drive: the power is what the bike gains.
    const float rolling = gain == 0.0f ? kCoastDeceleration * rb->mass * dt : 0.0f;

    const int n = drive_.wheelCount();
    int driven = 0;
    for (int i = 0; i < n; ++i) driven += drive_.isFront(i) ? 0 : 1;
    for (int i = 0; i < n; ++i) {
        const bool front = drive_.isFront(i);
        drive_.setEngineForce(i, front || driven == 0 ? 0.0f : drive / static_cast<float>(driven));
        drive_.setBrake(i, rolling / static_cast<float>(n));
    }
}

}  // namespace eng

ENG_COMPONENT_NAMED(eng::BikeController, eng::WheeledVehicle, "BikeController") {
    c.field("frontWheel", &eng::BikeController::frontWheel);
    c.field("rearWheel", &eng::BikeController::rearWheel);
    c.field("forwardThrottle", &eng::BikeController::forwardThrottle);
    c.field("backwardThrottle", &eng::BikeController::backwardThrottle);
    c.field("steering", &eng::BikeController::steering);
    c.field("boost", &eng::BikeController::boost);
    c.field("enginePower", &eng::BikeController::enginePower);
    c.field("maxForwardSpeed", &eng::BikeController::maxForwardSpeed);
    c.field("maxBackwardSpeed", &eng::BikeController::maxBackwardSpeed);
    c.field("boostFactor", &eng::BikeController::boostFactor);
    c.field("halfTrack", &eng::BikeController::halfTrack);
}
