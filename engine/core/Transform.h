#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

// Position, rotation and scale of a game object relative to its parent.
// Local Euler angles are kept exactly as written (degrees, Y up, Z forward,
// applied Z, then X, then Y); the rotation quaternion is derived from them.
class Transform final : public Component {
public:
    Transform() = default;
    Transform(const Transform& o)
        : Component(o), localPosition_(o.localPosition_), localEuler_(o.localEuler_), localRotation_(o.localRotation_),
          localScale_(o.localScale_) {}

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(const Vec3& p);
    Vec3 localEulerAngles() const { return localEuler_; }
    void setLocalEulerAngles(const Vec3& e);
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(const Quat& q);
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(const Vec3& s);

    Vec3 position() const;
    void setPosition(const Vec3& p);
    Quat rotation() const;
    void setRotation(const Quat& q);
    Vec3 eulerAngles() const;
    void setEulerAngles(const Vec3& e);
    // Product of the scales up the hierarchy (exact without rotated, non-uniform parents).
    Vec3 lossyScale() const;

    Vec3 forward() const { return rotation() * axis::forward; }
    Vec3 right() const { return rotation() * axis::right; }
    Vec3 up() const { return rotation() * axis::up; }

    // Turns the forward axis toward `target`, keeping the world's up direction.
    void lookAt(const Vec3& target, const Vec3& worldUp = axis::up);
    void lookAt(const Transform& target) { lookAt(target.position()); }
    // Moves by `delta` along the object's own axes (or the world's).
    void translate(const Vec3& delta, bool worldSpace = false);
    // Rotates by Euler angles about the object's own axes (or the world's).
    void rotate(const Vec3& eulerDegrees, bool worldSpace = false);
    void rotateAround(const Vec3& point, const Vec3& axis, float degrees);

    Mat4 localToWorld() const;
    Mat4 worldToLocal() const { return glm::inverse(localToWorld()); }
    Vec3 transformPoint(const Vec3& p) const { return Vec3(localToWorld() * Vec4(p, 1)); }
    Vec3 inverseTransformPoint(const Vec3& p) const { return Vec3(worldToLocal() * Vec4(p, 1)); }
    Vec3 transformDirection(const Vec3& d) const { return rotation() * d; }
    Vec3 inverseTransformDirection(const Vec3& d) const { return glm::inverse(rotation()) * d; }

    Transform* parent() const;
    int childCount() const;
    Transform* child(int i) const;
    // A direct child by name (inactive ones included); "a/b" walks down.
    Transform* find(std::string_view path) const;
    void setParent(Transform* p, bool worldPositionStays = true);

    // Changes on every write to this transform or to one above it.
    std::uint64_t version() const;

private:
    friend class GameObject;
    friend class World;
    void markDirty();
    Vec3 localPosition_{0, 0, 0};
    Vec3 localEuler_{0, 0, 0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1, 1, 1};
    mutable Mat4 world_{1.0f};
    mutable bool dirty_ = true;
    std::uint64_t version_ = 0;
};

float distance(const Vec3& a, const Vec3& b);

}  // namespace eng
