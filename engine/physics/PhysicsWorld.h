#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Service.h"
#include "engine/core/World.h"
#include "engine/physics/Collision.h"

class btActionInterface;
class btDiscreteDynamicsWorld;

namespace eng {

class Collider;
class Collider2D;
class Rigidbody;

// The physics of a world, on Bullet. Each fixed step it brings the simulation up
// to date with the transforms (code and tweens move kinematic bodies and plain
// colliders), steps it, writes dynamic bodies back to their transforms and then
// calls the trigger and collision callbacks.
class PhysicsWorld final : public Service, public RayPicker {
public:
    static constexpr float kMaxRayLength = 1.0e6f;
    static constexpr Vec3 kDefaultGravity{0.0f, -9.81f, 0.0f};

    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;

    Vec3 gravity() const;
    void setGravity(const Vec3& g);

    // The first collider along the ray within `maxDistance` (triggers included).
    // Colliders the ray starts inside are not hit; `direction` need not be unit length.
    bool raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance = kMaxRayLength);
    bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kMaxRayLength) {
        return raycast(ray.origin, ray.direction, hit, maxDistance);
    }
    GameObject* pick(const Ray& ray, float maxDistance) override;

    // Takes in transform moves and field changes at once; otherwise that happens
    // at each physics step and once a frame before drawing.
    void syncTransforms();

    // Bullet's world, for packages that add their own bodies, constraints or vehicles.
    btDiscreteDynamicsWorld& dynamicsWorld();
    // Actions (such as a raycast vehicle) run inside every physics step.
    void addAction(btActionInterface* action);
    void removeAction(btActionInterface* action);

    void fixedStep(float dt) override;
    void renderStep() override;

    // Called by the physics components.
    void join(Collider& c);
    void leave(Collider& c);
    void join(Rigidbody& rb);
    void leave(Rigidbody& rb);
    void join(Collider2D& c);
    void leave(Collider2D& c);
    // Places whatever joined since the last call (cheap when nothing did).
    void flush();
    bool raycastOne(const Collider& c, const Ray& ray, RaycastHit& hit, float maxDistance);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
