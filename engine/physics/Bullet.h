#pragma once
// Bullet's headers and conversions between its types and the engine's.
// Bullet's own headers are not warning-clean, so they are read as system headers.
#pragma GCC system_header
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/core/Math.h"

namespace eng::bt {

inline btVector3 vec(const Vec3& v) { return {v.x, v.y, v.z}; }
inline Vec3 vec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion quat(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Quat quat(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
inline btTransform pose(const Vec3& p, const Quat& q) { return btTransform(quat(q), vec(p)); }

}  // namespace eng::bt
