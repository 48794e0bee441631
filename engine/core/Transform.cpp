/*
 * Stores position, rotation and scale relative to the parent and derives world values by walking
 * up the owning objects' parent links. Local setters write the fields and then call markDirty,
 * which flags the cached matrix of the whole subtree, and localToWorld rebuilds that matrix only
 * when it is next read. World setters convert their input into the parent's space first.
 */
#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"

namespace eng {

float distance(const Vec3& a, const Vec3& b) { return glm::length(a - b); }

Transform* Transform::parent() const {
    GameObject* p = gameObject() ? gameObject()->parent() : nullptr;
    return p ? &p->transform() : nullptr;
}

int Transform::childCount() const { return gameObject() ? static_cast<int>(gameObject()->children().size()) : 0; }

Transform* Transform::child(int i) const {
    GameObject* c = gameObject() ? gameObject()->child(i) : nullptr;
    return c ? &c->transform() : nullptr;
}

Transform* Transform::find(std::string_view path) const {
    GameObject* c = gameObject() ? gameObject()->childByName(path) : nullptr;
    return c ? &c->transform() : nullptr;
}

void Transform::setParent(Transform* p, bool worldPositionStays) {
    if (gameObject()) gameObject()->setParent(p ? p->gameObject() : nullptr, worldPositionStays);
}

// A clean transform has clean ancestors, because localToWorld refreshes the parents first, so
// nothing clean can lie below a dirty one and the walk may stop there. The counter goes up before
// that early return, so repeated writes still count.
void Transform::markDirty() {
    ++version_;
    if (dirty_) return;  // everything below is dirty already
    dirty_ = true;
    if (!gameObject()) return;
    for (GameObject* c : gameObject()->children()) c->transform().markDirty();
}

// Adds the ancestors' counters because markDirty does not descend again while the subtree is
// dirty. A second write to a parent raises only its own counter, yet the child's sum still
// changes.
std::uint64_t Transform::version() const {
    std::uint64_t v = version_;
    for (Transform* p = parent(); p; p = p->parent()) v += p->version_;
    return v;
}

void Transform::setLocalPosition(const Vec3& p) {
    localPosition_ = p;
    markDirty();
}

void Transform::setLocalEulerAngles(const Vec3& e) {
    localEuler_ = e;
    localRotation_ = eulerToQuat(e);
    markDirty();
}

void Transform::setLocalRotation(const Quat& q) {
    localRotation_ = glm::normalize(q);
    localEuler_ = quatToEuler(localRotation_);
    markDirty();
}

void Transform::setLocalScale(const Vec3& s) {
    localScale_ = s;
    markDirty();
}

Mat4 Transform::localToWorld() const {
    if (dirty_) {
        Mat4 local = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                     glm::scale(Mat4(1.0f), localScale_);
        Transform* p = parent();
        // Reading the parent through localToWorld also cleans it, which markDirty relies on.
        world_ = p ? p->localToWorld() * local : local;
        dirty_ = false;
    }
    return world_;
}

Vec3 Transform::position() const { return Vec3(localToWorld()[3]); }

void Transform::setPosition(const Vec3& p) {
    Transform* par = parent();
    // With an unrotated parent at (10, 0, 0) scaled by 2, world (14, 0, 0) becomes local (2, 0,
    // 0).
    setLocalPosition(par ? Vec3(par->worldToLocal() * Vec4(p, 1)) : p);
}

Quat Transform::rotation() const {
    Transform* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(const Quat& q) {
    Transform* p = parent();
    // Solves parent * local = q for the local rotation.
    Quat local = p ? glm::inverse(p->rotation()) * q : q;
    localRotation_ = glm::normalize(local);
    localEuler_ = quatToEulerNear(localRotation_, localEuler_);
    markDirty();
}

// A root returns its angles as written, so 370 stays 370.
Vec3 Transform::eulerAngles() const { return parent() ? quatToEuler(rotation()) : localEuler_; }

void Transform::setEulerAngles(const Vec3& e) {
    if (!parent()) {
        setLocalEulerAngles(e);
        return;
    }
    setRotation(eulerToQuat(e));
}

Vec3 Transform::lossyScale() const {
    Transform* p = parent();
    return p ? p->lossyScale() * localScale_ : localScale_;
}

void Transform::lookAt(const Vec3& target, const Vec3& worldUp) {
    Vec3 dir = target - position();
    // Too short a vector gives no direction, so the rotation stays.
    if (glm::length(dir) < 1e-6f) return;
    setRotation(lookRotation(dir, worldUp));
}

void Transform::translate(const Vec3& delta, bool worldSpace) {
    setPosition(position() + (worldSpace ? delta : rotation() * delta));
}

void Transform::rotate(const Vec3& e, bool worldSpace) {
    Quat d = eulerToQuat(e);
    if (!worldSpace) {
        localRotation_ = glm::normalize(localRotation_ * d);
        // The reference angles include the turn: 350 plus 20 is passed as 370.
        localEuler_ = quatToEulerNear(localRotation_, localEuler_ + e);
        markDirty();
    } else {
        setRotation(d * rotation());
    }
}

void Transform::rotateAround(const Vec3& point, const Vec3& ax, float degrees) {
    Quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(ax));
    // Turns the offset from the point: around (1, 0, 0), 90 degrees about Y moves (2, 0, 0) to (1,
    // 0, -1).
    setPosition(point + q * (position() - point));
    setRotation(q * rotation());
}

}  // namespace eng
