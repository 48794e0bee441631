#pragma once
// What contact callbacks and ray casts report. The pointers are valid during the
// callback or until the objects change; keep Ref handles to hold on to them.
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
    Vec3 point{0, 0, 0};
    // Points from the other collider toward this one.
    Vec3 normal{0, 0, 0};
    // Negative while the two overlap.
    float separation = 0.0f;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// A collision as one side sees it: everything in it describes the other side.
struct Collision {
    // The object carrying the other rigid body, or the other collider's object when it has none.
    GameObject* gameObject = nullptr;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    // Empty on exit.
    std::vector<ContactPoint> contacts;

    Transform* transform() const;
    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& getContact(int i) const { return contacts[static_cast<std::size_t>(i)]; }
};

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 0, 0};
    float distance = 0.0f;

    // The collider's object.
    GameObject* gameObject() const;
    Rigidbody* rigidbody() const;
    // The rigid body's transform, or the collider's when it belongs to none.
    Transform* transform() const;
};

}  // namespace eng
