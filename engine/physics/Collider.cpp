/*
 * Translates the collider components' fields into the parameters their simulation shapes are built
 * from, and registers those fields with the component system. Questions about the simulation go
 * through the world's PhysicsWorld service, which is flushed first so that colliders and bodies
 * that have just joined are in place. The accessors on collisions and ray hits give null when
 * there is nothing behind them.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Register.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Sim.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Renderer.h"

namespace eng {

using detail::ShapeParams;

// The owner is set only when a queued collider is placed, hence the flush before it is read.
Rigidbody* Collider::attachedRigidbody() const {
    if (!sim().inSim) return nullptr;
    if (auto* p = world().findService<PhysicsWorld>()) p->flush();
    return sim().owner;
}

bool Collider::raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    auto* p = gameObject() ? world().findService<PhysicsWorld>() : nullptr;
    return p && sim().inSim && p->raycastOne(*this, ray, hit, maxDistance);
}

ShapeParams BoxCollider::shapeParams() const { return {ShapeParams::Kind::Box, size, center, nullptr}; }
ShapeParams SphereCollider::shapeParams() const { return {ShapeParams::Kind::Sphere, Vec3(radius, 0, 0), center, nullptr}; }
// The axis travels as a float in the third dimension, so changing it changes the parameters and
// rebuilds the shape.
ShapeParams CapsuleCollider::shapeParams() const {
    return {ShapeParams::Kind::Capsule, Vec3(radius, height, static_cast<float>(direction)), center, nullptr};
}
std::shared_ptr<const Mesh> MeshCollider::mesh() const {
    if (sharedMesh) return sharedMesh;
    auto* filter = getComponent<MeshFilter>();
    return filter ? filter->mesh : nullptr;
}

// Meshes are compared by pointer: assigning another one rebuilds the shape, while changing the
// vertices of the same one goes unnoticed.
ShapeParams MeshCollider::shapeParams() const {
    const Mesh* m = sharedMesh.get();
    if (!m)
        if (auto* filter = getComponent<MeshFilter>()) m = filter->mesh.get();
    return {ShapeParams::Kind::Mesh, Vec3(0), Vec3(0), m};
}

Transform* Collision::transform() const { return gameObject ? &gameObject->transform() : nullptr; }

GameObject* RaycastHit::gameObject() const { return collider ? collider->gameObject() : nullptr; }
Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
// For a wheel collider under a car's body this gives the car's transform.
Transform* RaycastHit::transform() const {
    if (Rigidbody* rb = rigidbody()) return rb->transform();
    return collider ? collider->transform() : nullptr;
}

}  // namespace eng

ENG_COMPONENT_NAMED(eng::Collider, eng::Behaviour, "Collider") { c.field("isTrigger", &eng::Collider::isTrigger); }

ENG_COMPONENT_NAMED(eng::BoxCollider, eng::Collider, "BoxCollider") {
    c.field("center", &eng::BoxCollider::center);
    c.field("size", &eng::BoxCollider::size);
}

ENG_COMPONENT_NAMED(eng::SphereCollider, eng::Collider, "SphereCollider") {
    c.field("center", &eng::SphereCollider::center);
    c.field("radius", &eng::SphereCollider::radius);
}

ENG_COMPONENT_NAMED(eng::CapsuleCollider, eng::Collider, "CapsuleCollider") {
    c.field("center", &eng::CapsuleCollider::center);
    c.field("radius", &eng::CapsuleCollider::radius);
    c.field("height", &eng::CapsuleCollider::height);
    c.field("direction", &eng::CapsuleCollider::direction);
}

ENG_COMPONENT_NAMED(eng::MeshCollider, eng::Collider, "MeshCollider") { c.field("mesh", &eng::MeshCollider::sharedMesh); }
