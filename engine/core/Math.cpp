/*
 * Converts between quaternions and Euler angles in degrees, and moves numbers, points and
 * rotations toward a target by a bounded step. Both Euler directions rely on the same product, Ry
 * * Rx * Rz, so changing the order in eulerToQuat means changing the matrix entries quatToEuler
 * reads. No state is kept between calls.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;

// Shifts angle by whole turns to within 180 of hint: 350 with hint 10 has d = 340, less one turn
// is -20, giving -10.
float nearestTurn(float angle, float hint) {
    float d = angle - hint;
    d -= 360.0f * std::round(d / 360.0f);
    return hint + d;
}

float angleDistance(const Vec3& a, const Vec3& b) {
    auto one = [](float x, float y) {
        float d = std::fmod(std::fabs(x - y), 360.0f);
        return d > 180.0f ? 360.0f - d : d;
    };
    return one(a.x, b.x) + one(a.y, b.y) + one(a.z, b.z);
}
}  // namespace

Quat eulerToQuat(const Vec3& d) {
    Quat qx = glm::angleAxis(d.x * kDegToRad, axis::right);
    Quat qy = glm::angleAxis(d.y * kDegToRad, axis::up);
    Quat qz = glm::angleAxis(d.z * kDegToRad, axis::forward);
    return qy * qx * qz;
}

Vec3 quatToEuler(const Quat& qIn) {
    Quat q = glm::normalize(qIn);
    // Rotation matrix of R = Ry * Rx * Rz; m[col][row] in glm.
    glm::mat3 m = glm::mat3_cast(q);
    float sx = -m[2][1];  // row 1, col 2
    // Rounding can push the entry just past 1, where asin gives NaN.
    sx = std::clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    // Both atan2 calls below have cos x as a factor in each argument, so close to vertical they
    // would divide noise.
    if (std::fabs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold the whole turn about the vertical into y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {wrap360(x * kRadToDeg), wrap360(y * kRadToDeg), wrap360(z * kRadToDeg)};
}

Vec3 quatToEulerNear(const Quat& q, const Vec3& hint) {
    Vec3 a = quatToEuler(q);
    // The second solution of the same rotation.
    Vec3 b{180.0f - a.x, a.y + 180.0f, a.z + 180.0f};
    Vec3 ca{nearestTurn(a.x, hint.x), nearestTurn(a.y, hint.y), nearestTurn(a.z, hint.z)};
    Vec3 cb{nearestTurn(b.x, hint.x), nearestTurn(b.y, hint.y), nearestTurn(b.z, hint.z)};
    // The margin keeps the first solution on near ties. With hint (100, 0, 0) and q built from it,
    // a is (80, 180, 180) and b lands on the hint, so b wins.
    return angleDistance(cb, hint) + 1e-3f < angleDistance(ca, hint) ? cb : ca;
}

Quat lookRotation(const Vec3& dirIn, const Vec3& upIn) {
    float len = glm::length(dirIn);
    if (len < 1e-6f) return Quat(1, 0, 0, 0);
    Vec3 f = dirIn / len;
    Vec3 r = glm::cross(upIn, f);
    if (glm::length(r) < 1e-6f) {
        // Looking straight up or down: pick any right axis.
        r = glm::cross(axis::forward, f);
        // Still zero when up and direction both lie along forward.
        if (glm::length(r) < 1e-6f) r = axis::right;
    }
    r = glm::normalize(r);
    Vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

float wrap360(float a) {
    float r = std::fmod(a, 360.0f);
    if (r < 0) r += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360; this folds it to 0.
    return r >= 360.0f ? r - 360.0f : r;
}

float moveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDistance) {
    if (!(maxDistance > 0.0f)) return current;
    const Vec3 d = target - current;
    const float len = glm::length(d);
    if (len <= maxDistance) return target;
    return current + d * (maxDistance / len);
}

float angleBetween(const Quat& a, const Quat& b) {
    // q and -q are the same rotation, hence the absolute value; the cap keeps acos in its domain.
    const float dot = std::min(std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return 2.0f * std::acos(dot) * kRadToDeg;
}

Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    if (!(maxDegrees > 0.0f)) return from;
    const float angle = angleBetween(from, to);
    // Also catches an angle of 0 before the division below.
    if (angle <= maxDegrees) return glm::normalize(to);
    // glm's slerp takes the short way round.
    return glm::normalize(glm::slerp(glm::normalize(from), glm::normalize(to), maxDegrees / angle));
}

}  // namespace eng
