#pragma once
// Ray casts that land exactly on the surface, whatever the collider's size and
// however far from the origin (physics sources only). Bullet's own ray test
// runs convex shapes through an iterative cast whose error grows with the
// shape's extent: a ray onto a ground box a few kilometres wide lands well
// above it or misses. Boxes, spheres, capsules, hulls, triangle meshes and
// planes are solved in closed form here, in double precision; other shapes go
// to Bullet's test.
#include <glm/vec3.hpp>

#include "engine/physics/Bullet.h"

namespace eng::detail {

// A ray of `length` from `origin` along the unit `direction`; hit fractions are of `length`.
struct ExactRay {
    glm::dvec3 origin;
    glm::dvec3 direction;
    double length;
};

// Reports to `cb` where the ray enters the object's shape at `pose` (never a shape it starts inside),
// the way Bullet's single-object ray test does.
void rayTestObject(const ExactRay& ray, const btCollisionObject* object, const btCollisionShape* shape,
                   const btTransform& pose, btCollisionWorld::RayResultCallback& cb);

// Every object of the world along the ray that the callback wants.
void rayTestWorld(const btCollisionWorld& world, const ExactRay& ray, btCollisionWorld::RayResultCallback& cb);

// A dynamics world whose ray test (used by the vehicle packages' wheels too) is the exact one.
class ExactRayWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    void rayTest(const btVector3& from, const btVector3& to, RayResultCallback& cb) const override;
};

}  // namespace eng::detail
