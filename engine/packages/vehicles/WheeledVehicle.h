#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/packages/vehicles/RaycastDrive.h"

namespace eng {

class Rigidbody;

// What the package's cars and bikes share: wheels on Bullet's raycast vehicle
// under the Rigidbody of their own object, wheel models that follow the
// wheels, and the speed readings. A kinematic body is left alone and reads a
// speed of 0; disabled, the vehicle lets go of its body.
class WheeledVehicle : public Behaviour {
public:
    float wheelRadius = 0.4f;
    float suspensionRestLength = 0.3f;
    float suspensionStiffness = 30.0f;
    float grip = 2.0f;             // sideways friction in multiples of a wheel's load
    float maxSteerAngle = 30.0f;   // degrees
    float steerSpeed = 150.0f;     // degrees a second the steered wheels turn

    // km/h over the ground (in the body's own plane), whichever way it moves.
    float speed() const;
    // km/h along the heading, negative backwards.
    float forwardSpeed() const;

    void lateUpdate() override;
    void onDisable() override;

protected:
    WheeledVehicle() = default;
    WheeledVehicle(const WheeledVehicle&) = default;

    // Wheels for `wheels` (front ones first: `front` of them), placed where the
    // models stood when the vehicle first took hold of its body.
    virtual std::vector<detail::WheelMount> wheelMounts(Rigidbody& rb) = 0;
    std::vector<detail::WheelMount> mountsAt(Rigidbody& rb, const std::vector<Ref<GameObject>>& wheels, int front,
                                             float side = 0.0f);
    // The body to drive this physics step, with the wheels attached and live
    // unless it is kinematic; null when there is no enabled body.
    Rigidbody* prepareStep();
    // forwardSpeed with the wheels' last push, which the body takes on only
    // during the coming step: what the controllers' limits go by (after prepareStep).
    float stepForwardSpeed() const;
    // Turns the steered wheels toward `input` (-1 to 1) of full lock.
    void steer(float input, float dt);

    detail::RaycastDrive drive_;

private:
    Ref<Rigidbody> body_;
    std::vector<Vec3> rest_;  // wheel centres in the vehicle's own space, taken once
    float steerAngle_ = 0.0f;
};

}  // namespace eng
