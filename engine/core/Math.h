#pragma once
// Vector types and the small helpers the engine and the game share.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
    friend bool operator==(const Color&, const Color&) = default;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

// A half-line from `origin` along the unit vector `direction`.
struct Ray {
    Vec3 origin{0, 0, 0};
    Vec3 direction{0, 0, 1};
    Vec3 at(float d) const { return origin + direction * d; }
};

namespace axis {
inline constexpr Vec3 right{1, 0, 0};
inline constexpr Vec3 up{0, 1, 0};
inline constexpr Vec3 forward{0, 0, 1};
}  // namespace axis

// Rotation from Euler angles in degrees, applied Z first, then X, then Y.
Quat eulerToQuat(const Vec3& degrees);
// Euler angles in degrees (each in [0, 360)) of a rotation, for the Z, X, Y order.
Vec3 quatToEuler(const Quat& q);
// The Euler solution of q nearest to `hint` component by component, so that
// angles derived after a small rotation stay continuous with what was written.
Vec3 quatToEulerNear(const Quat& q, const Vec3& hint);
// Rotation whose forward axis points along `dir`, keeping `up` as near up as possible.
Quat lookRotation(const Vec3& dir, const Vec3& up = axis::up);

float moveTowards(float current, float target, float maxDelta);
// `current` moved in a straight line toward `target` by at most `maxDistance`
// units, landing on it when nearer; 0 or less leaves it where it is.
Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDistance);
// Degrees between two rotations (0 to 180).
float angleBetween(const Quat& a, const Quat& b);
// `from` turned toward `to` by at most `maxDegrees` the short way round,
// landing on it when nearer; 0 or less leaves it as it is.
Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees);
// An angle in degrees brought into [0, 360).
float wrap360(float degrees);

}  // namespace eng
