#pragma once
// Simulation state behind the physics components (physics sources only).
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Ref.h"
#include "engine/physics/Bullet.h"
#include "engine/physics/Collider.h"

namespace eng {
class Collider2D;
class Rigidbody;
}

namespace eng::detail {

// What a Bullet object stands for (its user index); anything else was added by someone else.
enum ObjectKind : int {
    kPartObject = 0x4d440001,  // a collider with a collision object of its own (user pointer: Collider)
    kBodyObject = 0x4d440002,  // a rigid body (user pointer: Rigidbody); its compound children point at their colliders
    kFlatObject = 0x4d440003,  // a 2D collider (user pointer: Collider2D)
};

// Bits of the user index 2, read by the pair filter.
enum ObjectBits : int { kTriggerBit = 1, kHasBodyBit = 2, kDynamicBit = 4 };

// Collision filter groups: ray casts see the 3D set only.
inline constexpr int kGroup3D = 1 << 6;
inline constexpr int kGroup2D = 1 << 7;

// Vertex and index copies a triangle mesh shape reads from.
struct MeshData {
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> array;
};

// The hull of a mesh collider on a body or trigger. Its faces, for exact ray casts,
// are found at the first ray that reaches it.
struct HullShape final : btConvexHullShape {
    // Outward unit normal and offset of each face (inside: n.x <= w); empty for a flat hull.
    const std::vector<glm::dvec4>& planes() const;

private:
    mutable std::vector<glm::dvec4> planes_;
    mutable bool planesFound_ = false;
};

// State shared by 3D and 2D colliders.
struct ProxySim {
    bool inSim = false;   // enabled on an active object
    bool placed = false;  // its shape is built and in the world
    std::uint64_t simId = 0;  // new each time it joins; contact pairs are keyed by it
    std::size_t listIndex = 0;
    ShapeParams built;
    bool builtTrigger = false;
    Vec3 builtScale{1, 1, 1};
    std::uint64_t seenVersion = 0;
    std::unique_ptr<btCollisionShape> shape;
    MeshData mesh;
    // Keeps the mesh named by `built` alive, so that a new mesh never takes its address.
    std::shared_ptr<const Mesh> keptMesh;
    // Its own collision object (null while it is a child of a body's compound shape).
    std::unique_ptr<btRigidBody> own;
};

struct ColliderSim : ProxySim {
    Rigidbody* owner = nullptr;  // while placed
    bool inCompound = false;
    btTransform local = btTransform::getIdentity();  // relative to the owner's body frame
};

struct FlatSim : ProxySim {};

struct BodySim {
    BodySim();
    std::unique_ptr<btRigidBody> body;
    btCompoundShape compound{false};
    btEmptyShape empty;
    bool inSim = false;
    bool inWorld = false;
    bool dirty = false;
    int serial = 0;
    std::size_t listIndex = 0;
    std::uint64_t seenVersion = 0;
    std::vector<Collider*> parts;
    // The field values the Bullet body was set up with.
    float mass = 0, drag = -1, angularDrag = -1;
    bool useGravity = true, isKinematic = false, continuous = false;
    float sweepRadius = 0;  // of a continuous body's swept sphere; 0 when not swept
    int constraints = 0;
    Vec3 centerOfMass{0, 0, 0};
    bool everBuilt = false;
};

}  // namespace eng::detail

namespace eng::detail {

// The collider a Bullet object (and compound child) stands for; null for foreign
// objects and for children whose collider has left.
Collider* colliderOf(const btCollisionObject* o, int childIndex);
Collider2D* flatOf(const btCollisionObject* o);

}  // namespace eng::detail

namespace eng::detail {

// A Bullet shape for the parameters at the transform's scale; `convex` asks for a mesh's hull
// instead of its triangles. Null when there is nothing to build (a mesh without triangles).
std::unique_ptr<btCollisionShape> buildShape(const ShapeParams& params, const Vec3& scale, bool convex, MeshData& mesh);

}  // namespace eng::detail
