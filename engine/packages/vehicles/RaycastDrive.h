#pragma once
// The wheels of a vehicle package body: Bullet's raycast vehicle on an engine
// rigid body (package sources only).
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
class Rigidbody;
class World;
}  // namespace eng

namespace eng::detail {

struct WheelMount {
    Vec3 centre{0, 0, 0};  // wheel centre at rest, in the body's own frame
    bool front = false;
    Ref<GameObject> visual;  // the model that turns with the wheel (optional)
    Vec3 visualShift{0, 0, 0};  // where the model sits from this wheel, in the body's frame
};

struct SuspensionTuning {
    float wheelRadius = 0.4f;
    float restLength = 0.3f;
    float stiffness = 30.0f;  // per unit of mass
    float compressionDamping = 3.3f;
    float relaxationDamping = 5.5f;
    float grip = 2.0f;  // friction limit in multiples of the wheel's load
    float rollInfluence = 0.1f;
};

// Adds itself to the physics world as an action while attached. It reads the
// body's Bullet object, so the owner must detach before the body goes (the
// owner checks its body handle every fixed step).
class RaycastDrive {
public:
    RaycastDrive();
    ~RaycastDrive();
    // A copy (of a copied component) starts detached.
    RaycastDrive(const RaycastDrive&) : RaycastDrive() {}
    RaycastDrive& operator=(const RaycastDrive&) = delete;

    bool attached() const;
    void attach(World& world, Rigidbody& body, const std::vector<WheelMount>& wheels, const SuspensionTuning& tuning);
    void detach(World& world);
    // Only a live drive touches its body: a kinematic or absent body is left alone.
    void setLive(bool on);
    // The wheels' push of a physics step reaches the body in the next one, as a
    // force over it (so that a body at rest reads no velocity): call this before
    // every step of a live drive, with the step's length.
    void carryOver(float step);
    // Puts a push not yet handed over straight into the body's velocity, when
    // letting go of a body that stays.
    void handBack();
    // The velocity change of the last push, which the body takes on in the
    // step after the one that made it.
    Vec3 push() const;

    int wheelCount() const;
    bool isFront(int wheel) const;
    // Positive steers to the right.
    void setSteering(int wheel, float radians);
    void setEngineForce(int wheel, float newtons);
    // Impulse per physics step that the wheel's braking may take off.
    void setBrake(int wheel, float impulse);
    void setGrip(int wheel, float grip);
    int wheelsOnGround() const;

    // Puts the wheel models where the wheels are, turned and spinning.
    void placeVisuals(const Vec3& bodyPosition, const Quat& bodyRotation);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng::detail
