#pragma once
#include <memory>

#include "engine/physics/SimBehaviour.h"
#include "engine/core/Math.h"

class btRigidBody;

namespace eng {

namespace detail {
struct BodySim;
}

// Bits of Rigidbody::constraints; axes are the world's.
struct RigidbodyConstraints {
    static constexpr int None = 0;
    static constexpr int FreezePositionX = 1 << 1;
    static constexpr int FreezePositionY = 1 << 2;
    static constexpr int FreezePositionZ = 1 << 3;
    static constexpr int FreezeRotationX = 1 << 4;
    static constexpr int FreezeRotationY = 1 << 5;
    static constexpr int FreezeRotationZ = 1 << 6;
    static constexpr int FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ;
    static constexpr int FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ;
    static constexpr int FreezeAll = FreezePosition | FreezeRotation;
};

// A simulated body made of the colliders on its object and below it. A dynamic
// body moves its transform; a kinematic one follows its transform and reads a
// velocity of 0. Field changes take effect at the next physics sync.
class Rigidbody final : public detail::SimBehaviour<Rigidbody, detail::BodySim> {
public:
    float mass = 1.0f;
    // Each step keeps 1 / (1 + drag * step) of the velocity (and likewise of the angular one).
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    int constraints = RigidbodyConstraints::None;
    // Sweeps the body between steps, so that a small, fast one (a bullet) hits
    // what it would otherwise cross between two steps. Triggers are not swept.
    bool continuousCollision = false;
    // Centre of mass in the object's own space.
    Vec3 centerOfMass{0, 0, 0};

    // World space; angular velocity in radians per second.
    Vec3 velocity() const;
    void setVelocity(const Vec3& v);
    Vec3 angularVelocity() const;
    void setAngularVelocity(const Vec3& w);

    // Forces act over the next physics step (not as an impulse): a force F changes
    // the velocity by F * step / mass. A kinematic body ignores them.
    void addForce(const Vec3& force);
    void addRelativeForce(const Vec3& localForce);
    void addForceAtPosition(const Vec3& force, const Vec3& worldPoint);
    void addTorque(const Vec3& torque);
    void addRelativeTorque(const Vec3& localTorque);

    Vec3 worldCenterOfMass() const;

    // The Bullet body behind this component (for vehicle packages); placed in the
    // dynamics world with its colliders once this call returns, while the body takes part.
    btRigidBody& bulletBody();

private:
    bool accepts() const;
};

}  // namespace eng
