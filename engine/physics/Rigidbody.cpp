/*
 * Passes velocity, force and torque calls on a body component to the Bullet body in its simulation
 * state. Forces and torques are dropped unless accepts() holds, while velocity calls look only at
 * isKinematic. The relative variants rotate their vector into world space and reuse the
 * world-space calls. The registration at the end binds the tunable fields to their names.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Register.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Sim.h"

namespace eng {

// The field, not the simulation, decides: a body released this frame takes forces at once.
bool Rigidbody::accepts() const { return sim().inSim && !isKinematic; }

Vec3 Rigidbody::velocity() const { return isKinematic ? Vec3(0) : bt::vec(sim().body->getLinearVelocity()); }

void Rigidbody::setVelocity(const Vec3& v) {
    if (!isKinematic) sim().body->setLinearVelocity(bt::vec(v));
}

Vec3 Rigidbody::angularVelocity() const { return isKinematic ? Vec3(0) : bt::vec(sim().body->getAngularVelocity()); }

void Rigidbody::setAngularVelocity(const Vec3& w) {
    if (!isKinematic) sim().body->setAngularVelocity(bt::vec(w));
}

void Rigidbody::addForce(const Vec3& force) {
    if (accepts()) sim().body->applyCentralForce(bt::vec(force));
}

void Rigidbody::addRelativeForce(const Vec3& localForce) { addForce(transform()->rotation() * localForce); }

void Rigidbody::addForceAtPosition(const Vec3& force, const Vec3& worldPoint) {
    // Bullet takes the lever arm from the centre of mass, not a world point. With the centre at
    // (1,0,0) and the force applied at (1,2,0), the arm is (0,2,0).
    if (accepts()) sim().body->applyForce(bt::vec(force), bt::vec(worldPoint - worldCenterOfMass()));
}

void Rigidbody::addTorque(const Vec3& torque) {
    if (accepts()) sim().body->applyTorque(bt::vec(torque));
}

void Rigidbody::addRelativeTorque(const Vec3& localTorque) { addTorque(transform()->rotation() * localTorque); }

Vec3 Rigidbody::worldCenterOfMass() const { return transform()->transformPoint(centerOfMass); }

btRigidBody& Rigidbody::bulletBody() {
    // Field edits wait for a sync, so pending ones are flushed before the body is handed out;
    // without an object or a physics world it is returned as it stands.
    if (gameObject())
        if (auto* p = world().findService<PhysicsWorld>()) p->flush();
    return *sim().body;
}

}  // namespace eng

ENG_COMPONENT_NAMED(eng::Rigidbody, eng::Behaviour, "Rigidbody") {
    c.field("mass", &eng::Rigidbody::mass);
    c.field("drag", &eng::Rigidbody::drag);
    c.field("angularDrag", &eng::Rigidbody::angularDrag);
    c.field("useGravity", &eng::Rigidbody::useGravity);
    c.field("isKinematic", &eng::Rigidbody::isKinematic);
    c.field("constraints", &eng::Rigidbody::constraints);
    c.field("continuousCollision", &eng::Rigidbody::continuousCollision);
    c.field("centerOfMass", &eng::Rigidbody::centerOfMass);
}
