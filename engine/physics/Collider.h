#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/physics/SimBehaviour.h"
#include "engine/core/Math.h"
#include "engine/physics/Collision.h"
#include "engine/render/Mesh.h"

namespace eng {

class Rigidbody;

namespace detail {
struct ColliderSim;

// The values a collision shape is built from; a change to any of them rebuilds it.
struct ShapeParams {
    enum class Kind { None, Box, Sphere, Capsule, Mesh, Box2D, Circle2D };
    Kind kind = Kind::None;
    Vec3 dims{0, 0, 0};    // box size; sphere or circle (radius); capsule (radius, height, axis)
    Vec3 center{0, 0, 0};  // in the object's own space (2D: the offset)
    const Mesh* mesh = nullptr;
    friend bool operator==(const ShapeParams&, const ShapeParams&) = default;
};
}  // namespace detail

// A collision volume on an object. It belongs to the nearest rigid body up its
// parents, or stands still in the world when there is none. Its size follows the
// transform's scale; changes to the fields take effect at the next physics sync.
class Collider : public detail::SimBehaviour<Collider, detail::ColliderSim> {
public:
    // A trigger reports overlaps and stops nothing; switchable at any time.
    bool isTrigger = false;

    // The rigid body this collider belongs to, while it takes part in the simulation.
    Rigidbody* attachedRigidbody() const;
    // Casts a ray against this collider alone (trigger or not).
    bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    virtual detail::ShapeParams shapeParams() const = 0;
};

class BoxCollider final : public Collider {
public:
    Vec3 center{0, 0, 0};
    Vec3 size{1, 1, 1};
    detail::ShapeParams shapeParams() const override;
};

class SphereCollider final : public Collider {
public:
    Vec3 center{0, 0, 0};
    float radius = 0.5f;
    detail::ShapeParams shapeParams() const override;
};

// A capsule along one local axis (0 x, 1 y, 2 z); its height includes both caps.
class CapsuleCollider final : public Collider {
public:
    Vec3 center{0, 0, 0};
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;
    detail::ShapeParams shapeParams() const override;
};

// A triangle mesh: its own, or else the one of the object's mesh filter. Standing
// still it collides with its triangles; on a rigid body or as a trigger it uses the
// mesh's convex hull, which is what the simulation can move.
class MeshCollider final : public Collider {
public:
    std::shared_ptr<const Mesh> sharedMesh;
    std::shared_ptr<const Mesh> mesh() const;
    detail::ShapeParams shapeParams() const override;
};

}  // namespace eng
