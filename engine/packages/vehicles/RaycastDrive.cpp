#include "engine/packages/vehicles/RaycastDrive.h"

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Bullet.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace eng::detail {

namespace {

// Wheel rays see solid colliders only: never triggers (a car drives through a
// checkpoint, not over it), 2D colliders or the car itself.
class GroundRays final : public btVehicleRaycaster {
public:
    GroundRays(btCollisionWorld& world, const btCollisionObject* self) : world_(world), self_(self) {}

    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
        struct Nearest final : btCollisionWorld::ClosestRayResultCallback {
            Nearest(const btVector3& a, const btVector3& b, const btCollisionObject* self)
                : ClosestRayResultCallback(a, b), self(self) {}
            bool needsCollision(btBroadphaseProxy* proxy) const override {
                if (!ClosestRayResultCallback::needsCollision(proxy)) return false;
                auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
                return o != self && o->hasContactResponse();
            }
            const btCollisionObject* self;
        };
        Nearest cb(from, to, self_);
        world_.rayTest(from, to, cb);
        if (!cb.hasHit()) return nullptr;
        auto* body = const_cast<btRigidBody*>(btRigidBody::upcast(cb.m_collisionObject));
        if (!body) return nullptr;
        result.m_hitPointInWorld = cb.m_hitPointWorld;
        result.m_hitNormalInWorld = cb.m_hitNormalWorld.normalized();
        result.m_distFraction = cb.m_closestHitFraction;
        return body;
    }

private:
    btCollisionWorld& world_;
    const btCollisionObject* self_;
};

// Bullet applies the wheels' impulses after the body has moved, so the velocity
// left at the end of a step holds the springs' push against the next step's
// gravity: a car at rest would read g * step upwards. The push is kept back and
// handed to the body as a force over the next step instead, which moves it just
// as before while its velocity reads what it moved with.
class Vehicle final : public btRaycastVehicle {
public:
    using btRaycastVehicle::btRaycastVehicle;
    bool live = false;
    btVector3 push{0, 0, 0};  // velocity change kept back from the last step
    bool handed = true;       // whether the next step already has it

    void updateAction(btCollisionWorld*, btScalar step) override {
        if (!live) return;
        btRigidBody& body = *getRigidBody();
        const btVector3 before = body.getLinearVelocity();
        updateVehicle(step);
        const btVector3 change = body.getLinearVelocity() - before;
        push = handed ? change : push + change;
        handed = false;
        body.setLinearVelocity(before);
    }
    void drop() {
        push.setZero();
        handed = true;
    }
};

}  // namespace

struct RaycastDrive::Impl {
    std::unique_ptr<GroundRays> rays;
    std::unique_ptr<Vehicle> vehicle;
    std::vector<WheelMount> wheels;
    float restLength = 0.0f;
};

RaycastDrive::RaycastDrive() : impl_(std::make_unique<Impl>()) {}
RaycastDrive::~RaycastDrive() = default;

bool RaycastDrive::attached() const { return impl_->vehicle != nullptr; }

void RaycastDrive::attach(World& world, Rigidbody& body, const std::vector<WheelMount>& wheels, const SuspensionTuning& t) {
    detach(world);
    PhysicsWorld& physics = world.service<PhysicsWorld>();
    btRigidBody& chassis = body.bulletBody();
    impl_->rays = std::make_unique<GroundRays>(physics.dynamicsWorld(), &chassis);
    btRaycastVehicle::btVehicleTuning tuning;
    tuning.m_suspensionStiffness = t.stiffness;
    tuning.m_suspensionCompression = t.compressionDamping;
    tuning.m_suspensionDamping = t.relaxationDamping;
    tuning.m_frictionSlip = t.grip;
    tuning.m_maxSuspensionTravelCm = t.restLength * 100.0f;
    // Bullet scales the spring force by the body's mass; no cap below that.
    tuning.m_maxSuspensionForce = 1e9f;
    impl_->vehicle = std::make_unique<Vehicle>(tuning, &chassis, impl_->rays.get());
    Vehicle& v = *impl_->vehicle;
    v.setCoordinateSystem(0, 1, 2);  // x right, y up, z forward, as the engine's objects
    impl_->wheels = wheels;
    impl_->restLength = t.restLength;
    for (const WheelMount& w : wheels) {
        // The ray starts a rest length above the wheel's centre, so that a
        // hanging wheel sits where the model shows it.
        btVector3 connection = bt::vec(w.centre + Vec3(0, t.restLength, 0));
        btWheelInfo& info = v.addWheel(connection, btVector3(0, -1, 0), btVector3(-1, 0, 0), t.restLength, t.wheelRadius,
                                       tuning, w.front);
        info.m_rollInfluence = t.rollInfluence;
    }
    physics.addAction(&v);
}

void RaycastDrive::detach(World& world) {
    if (!impl_->vehicle) return;
    if (auto* physics = world.findService<PhysicsWorld>()) physics->removeAction(impl_->vehicle.get());
    impl_->vehicle.reset();
    impl_->rays.reset();
    impl_->wheels.clear();
}

void RaycastDrive::setLive(bool on) {
    if (!impl_->vehicle) return;
    impl_->vehicle->live = on;
    if (!on) impl_->vehicle->drop();
}

void RaycastDrive::carryOver(float step) {
    Vehicle* v = impl_->vehicle.get();
    if (!v || !v->live || v->handed) return;
    v->handed = true;
    btRigidBody& body = *v->getRigidBody();
    if (body.getInvMass() > 0.0f && step > 0.0f) body.applyCentralForce(v->push / (body.getInvMass() * step));
}

void RaycastDrive::handBack() {
    Vehicle* v = impl_->vehicle.get();
    if (!v || v->handed) return;
    btRigidBody& body = *v->getRigidBody();
    body.setLinearVelocity(body.getLinearVelocity() + v->push);
    v->drop();
}

Vec3 RaycastDrive::push() const { return impl_->vehicle ? bt::vec(impl_->vehicle->push) : Vec3(0); }

int RaycastDrive::wheelCount() const { return static_cast<int>(impl_->wheels.size()); }
bool RaycastDrive::isFront(int wheel) const { return impl_->wheels[static_cast<std::size_t>(wheel)].front; }

void RaycastDrive::setSteering(int wheel, float radians) { impl_->vehicle->setSteeringValue(radians, wheel); }
void RaycastDrive::setEngineForce(int wheel, float newtons) { impl_->vehicle->applyEngineForce(newtons, wheel); }
void RaycastDrive::setBrake(int wheel, float impulse) { impl_->vehicle->setBrake(impulse, wheel); }
void RaycastDrive::setGrip(int wheel, float grip) { impl_->vehicle->getWheelInfo(wheel).m_frictionSlip = grip; }

int RaycastDrive::wheelsOnGround() const {
    int n = 0;
    if (impl_->vehicle)
        for (int i = 0; i < impl_->vehicle->getNumWheels(); ++i)
            if (impl_->vehicle->getWheelInfo(i).m_raycastInfo.m_isInContact) ++n;
    return n;
}

void RaycastDrive::placeVisuals(const Vec3& bodyPosition, const Quat& bodyRotation) {
    if (!impl_->vehicle) return;
    for (int i = 0; i < wheelCount(); ++i) {
        GameObject* g = impl_->wheels[static_cast<std::size_t>(i)].visual.get();
        if (!g) continue;
        const btWheelInfo& info = impl_->vehicle->getWheelInfo(i);
        // Bullet leaves a wheel off the ground at its rest length.
        const float lift = impl_->restLength - info.m_raycastInfo.m_suspensionLength;
        const WheelMount& m = impl_->wheels[static_cast<std::size_t>(i)];
        const Vec3 centre = m.centre + m.visualShift + Vec3(0, lift, 0);
        const Quat turn = glm::angleAxis(info.m_steering, axis::up) * glm::angleAxis(info.m_rotation, axis::right);
        g->transform().setPosition(bodyPosition + bodyRotation * centre);
        g->transform().setRotation(bodyRotation * turn);
    }
}

}  // namespace eng::detail
