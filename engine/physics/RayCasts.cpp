#include "engine/physics/RayCasts.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/physics/Sim.h"

namespace eng::detail {

namespace {

using glm::dvec3;
using RayResult = btCollisionWorld::RayResultCallback;

dvec3 d3(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btVector3 f3(const dvec3& v) {
    return {static_cast<btScalar>(v.x), static_cast<btScalar>(v.y), static_cast<btScalar>(v.z)};
}

// A pose in double precision; `toLocal` and `toWorld` turn directions, `localPoint` points.
struct Frame {
    dvec3 origin;
    dvec3 axis[3];  // the basis columns: the local axes in world space

    explicit Frame(const btTransform& t) : origin(d3(t.getOrigin())) {
        for (int i = 0; i < 3; ++i) axis[i] = d3(t.getBasis().getColumn(i));
    }
    dvec3 toLocal(const dvec3& v) const { return {glm::dot(axis[0], v), glm::dot(axis[1], v), glm::dot(axis[2], v)}; }
    dvec3 localPoint(const dvec3& p) const { return toLocal(p - origin); }
    dvec3 toWorld(const dvec3& v) const { return axis[0] * v.x + axis[1] * v.y + axis[2] * v.z; }
};

// The ray in a shape's own space: its direction stays unit length because the frame is a rotation.
struct LocalRay {
    dvec3 o, d;
    double maxT;
};

LocalRay inFrame(const ExactRay& ray, const Frame& f, double maxT) {
    return {f.localPoint(ray.origin), f.toLocal(ray.direction), maxT};
}

// Where a ray enters a shape: distance along it and the outward normal in the shape's space.
struct Entry {
    double t = 0;
    dvec3 normal{0};
};

// Slabs of an axis-aligned box of half extents h.
bool enterBox(const LocalRay& r, const dvec3& h, Entry& out) {
    double tNear = -std::numeric_limits<double>::infinity();
    double tFar = std::numeric_limits<double>::infinity();
    int axis = -1;
    double side = 0;
    for (int i = 0; i < 3; ++i) {
        if (r.d[i] == 0) {
            if (std::fabs(r.o[i]) > h[i]) return false;
            continue;
        }
        double t0 = (-h[i] - r.o[i]) / r.d[i];
        double t1 = (h[i] - r.o[i]) / r.d[i];
        double s = -1;  // the face the ray meets first is the one facing it
        if (t0 > t1) std::swap(t0, t1), s = 1;
        if (t0 > tNear) tNear = t0, axis = i, side = s;
        tFar = std::min(tFar, t1);
        if (tNear > tFar) return false;
    }
    if (axis < 0 || !(tNear > 0) || tNear > r.maxT) return false;
    out.t = tNear;
    out.normal = dvec3(0);
    out.normal[axis] = side;
    return true;
}

// A sphere of radius `radius` about `centre`; a ray starting inside or on it does not enter.
bool enterSphere(const LocalRay& r, const dvec3& centre, double radius, Entry& out) {
    dvec3 o = r.o - centre;
    double b = glm::dot(o, r.d);
    double c = glm::dot(o, o) - radius * radius;
    if (c <= 0 || b >= 0) return false;
    double disc = b * b - c;
    if (disc < 0) return false;
    // The nearer root without the cancellation of -b - sqrt(disc).
    double t = c / (-b + std::sqrt(disc));
    if (t > r.maxT) return false;
    out.t = t;
    out.normal = (o + r.d * t) / radius;
    return true;
}

// A capsule along local axis `up`: a cylinder of half height `half` capped by two spheres.
bool enterCapsule(const LocalRay& r, int up, double radius, double half, Entry& out) {
    auto closestOnAxis = [&](const dvec3& p) {
        dvec3 q(0);
        q[up] = std::clamp(p[up], -half, half);
        return q;
    };
    dvec3 fromAxis = r.o - closestOnAxis(r.o);
    if (glm::dot(fromAxis, fromAxis) <= radius * radius) return false;
    bool found = false;
    Entry best;
    best.t = std::numeric_limits<double>::infinity();
    // The side: solve for the distance across the axis reaching the radius.
    dvec3 o = r.o, d = r.d;
    o[up] = 0;
    d[up] = 0;
    double a = glm::dot(d, d);
    if (a > 0) {
        double b = glm::dot(o, d);
        double c = glm::dot(o, o) - radius * radius;
        double disc = b * b - a * c;
        if (c > 0 && b < 0 && disc >= 0) {
            double t = c / (-b + std::sqrt(disc));
            double along = r.o[up] + r.d[up] * t;
            if (std::fabs(along) <= half && t <= r.maxT) {
                best.t = t;
                best.normal = (o + d * t) / radius;
                found = true;
            }
        }
    }
    // The caps: the first entry into the union is the first among its parts.
    for (double s : {-1.0, 1.0}) {
        dvec3 centre(0);
        centre[up] = s * half;
        Entry e;
        if (enterSphere(r, centre, radius, e) && e.t < best.t) best = e, found = true;
    }
    if (found) out = best;
    return found;
}

// The face planes of a convex hull, like the slabs of a box.
bool enterHull(const LocalRay& r, const std::vector<glm::dvec4>& planes, Entry& out) {
    double tNear = -std::numeric_limits<double>::infinity();
    double tFar = std::numeric_limits<double>::infinity();
    dvec3 normal(0);
    for (const glm::dvec4& p : planes) {
        dvec3 n(p);
        double dist = glm::dot(n, r.o) - p.w;  // > 0 outside this face
        double towards = glm::dot(n, r.d);
        if (towards == 0) {
            if (dist > 0) return false;
            continue;
        }
        double t = -dist / towards;
        if (towards < 0) {
            if (t > tNear) tNear = t, normal = n;
        } else {
            tFar = std::min(tFar, t);
        }
        if (tNear > tFar) return false;
    }
    if (!(tNear > 0) || tNear > r.maxT) return false;
    out.t = tNear;
    out.normal = normal;
    return true;
}

// Triangles met by the ray, with Bullet's rules for which side counts: the back of
// a triangle is hit unless the callback filters back faces, and its normal then
// faces the ray unless the callback keeps it unflipped.
struct TriangleHits final : btTriangleCallback {
    TriangleHits(const LocalRay& r, unsigned flags) : r(r), flags(flags) {}

    void processTriangle(btVector3* tri, int partId, int triangleIndex) override {
        dvec3 v0 = d3(tri[0]), e1 = d3(tri[1]) - v0, e2 = d3(tri[2]) - v0;
        dvec3 n = glm::cross(e1, e2);
        double facing = glm::dot(n, r.d);
        if (facing == 0) return;
        bool front = facing < 0;
        if (!front && (flags & btTriangleRaycastCallback::kF_FilterBackfaces)) return;
        // Moeller-Trumbore, with no tolerance at the edges.
        dvec3 p = glm::cross(r.d, e2);
        double det = glm::dot(e1, p);
        if (det == 0) return;
        dvec3 s = r.o - v0;
        double u = glm::dot(s, p) / det;
        if (u < 0 || u > 1) return;
        dvec3 q = glm::cross(s, e1);
        double v = glm::dot(r.d, q) / det;
        if (v < 0 || u + v > 1) return;
        double t = glm::dot(e2, q) / det;
        if (!(t > 0) || t >= best.t || t > r.maxT) return;
        best.t = t;
        n = glm::normalize(n);
        best.normal = front || (flags & btTriangleRaycastCallback::kF_KeepUnflippedNormal) ? n : -n;
        part = partId;
        index = triangleIndex;
        found = true;
    }

    LocalRay r;
    unsigned flags;
    Entry best{std::numeric_limits<double>::infinity(), dvec3(0)};
    int part = -1, index = -1;
    bool found = false;
};

// Passes the hit of a compound's child on with the child's index, as Bullet does.
struct ChildHits final : RayResult {
    ChildHits(RayResult& outer, int child) : outer(outer), child(child) {
        m_closestHitFraction = outer.m_closestHitFraction;
        m_collisionFilterGroup = outer.m_collisionFilterGroup;
        m_collisionFilterMask = outer.m_collisionFilterMask;
        m_flags = outer.m_flags;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override { return outer.needsCollision(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        btCollisionWorld::LocalShapeInfo info{-1, child};
        if (!r.m_localShapeInfo) r.m_localShapeInfo = &info;
        btScalar f = outer.addSingleResult(r, normalInWorldSpace);
        m_closestHitFraction = outer.m_closestHitFraction;
        m_collisionObject = outer.m_collisionObject;
        return f;
    }
    RayResult& outer;
    int child;
};

// Hands a hit to the callback when it is nearer than what the callback holds.
void report(const ExactRay& ray, const btCollisionObject* object, const Frame& f, const Entry& e,
            btCollisionWorld::LocalShapeInfo* info, RayResult& cb) {
    auto fraction = static_cast<btScalar>(e.t / ray.length);
    if (!(fraction < cb.m_closestHitFraction)) return;
    btVector3 normal = f3(f.toWorld(e.normal));
    btCollisionWorld::LocalRayResult r(object, info, normal, fraction);
    cb.addSingleResult(r, true);
}

// Bullet's own test for the shapes solved nowhere else.
void bulletTest(const ExactRay& ray, const btCollisionObject* object, const btCollisionShape* shape,
                const btTransform& pose, RayResult& cb) {
    btTransform from(btQuaternion::getIdentity(), f3(ray.origin));
    btTransform to(btQuaternion::getIdentity(), f3(ray.origin + ray.direction * ray.length));
    btCollisionWorld::rayTestSingle(from, to, const_cast<btCollisionObject*>(object), shape, pose, cb);
}

}  // namespace

void rayTestObject(const ExactRay& ray, const btCollisionObject* object, const btCollisionShape* shape,
                   const btTransform& pose, RayResult& cb) {
    const Frame f(pose);
    const double maxT = ray.length * static_cast<double>(cb.m_closestHitFraction);
    Entry e;
    switch (shape->getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            auto* box = static_cast<const btBoxShape*>(shape);
            if (enterBox(inFrame(ray, f, maxT), d3(box->getHalfExtentsWithMargin()), e)) report(ray, object, f, e, nullptr, cb);
            return;
        }
        case SPHERE_SHAPE_PROXYTYPE: {
            auto* sphere = static_cast<const btSphereShape*>(shape);
            if (enterSphere(inFrame(ray, f, maxT), dvec3(0), sphere->getRadius(), e)) report(ray, object, f, e, nullptr, cb);
            return;
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            auto* capsule = static_cast<const btCapsuleShape*>(shape);
            if (enterCapsule(inFrame(ray, f, maxT), capsule->getUpAxis(), capsule->getRadius(), capsule->getHalfHeight(), e))
                report(ray, object, f, e, nullptr, cb);
            return;
        }
        case CONVEX_HULL_SHAPE_PROXYTYPE: {
            auto* hull = dynamic_cast<const HullShape*>(shape);
            if (!hull || hull->planes().empty() || hull->getLocalScaling() != btVector3(1, 1, 1)) break;
            if (enterHull(inFrame(ray, f, maxT), hull->planes(), e)) report(ray, object, f, e, nullptr, cb);
            return;
        }
        case TRIANGLE_MESH_SHAPE_PROXYTYPE: {
            auto* mesh = const_cast<btBvhTriangleMeshShape*>(dynamic_cast<const btBvhTriangleMeshShape*>(shape));
            if (!mesh || !mesh->getOptimizedBvh()) break;
            LocalRay r = inFrame(ray, f, maxT);
            TriangleHits hits(r, cb.m_flags);
            // The tree only picks the triangles near the ray; each one is then solved exactly.
            mesh->performRaycast(&hits, f3(r.o), f3(r.o + r.d * r.maxT));
            if (!hits.found) return;
            btCollisionWorld::LocalShapeInfo info{hits.part, hits.index};
            report(ray, object, f, hits.best, &info, cb);
            return;
        }
        case STATIC_PLANE_PROXYTYPE: {
            // One face, like a triangle of endless size.
            auto* plane = static_cast<const btStaticPlaneShape*>(shape);
            if (plane->getLocalScaling() != btVector3(1, 1, 1)) break;
            LocalRay r = inFrame(ray, f, maxT);
            dvec3 n = glm::normalize(d3(plane->getPlaneNormal()));
            double dist = glm::dot(n, r.o) - plane->getPlaneConstant();
            double towards = glm::dot(n, r.d);
            if (towards == 0 || dist == 0 || (dist > 0) == (towards > 0)) return;
            if (dist < 0 && (cb.m_flags & btTriangleRaycastCallback::kF_FilterBackfaces)) return;
            e.t = -dist / towards;
            if (e.t > r.maxT) return;
            e.normal = dist > 0 || (cb.m_flags & btTriangleRaycastCallback::kF_KeepUnflippedNormal) ? n : -n;
            report(ray, object, f, e, nullptr, cb);
            return;
        }
        case COMPOUND_SHAPE_PROXYTYPE: {
            auto* compound = static_cast<const btCompoundShape*>(shape);
            for (int i = 0; i < compound->getNumChildShapes(); ++i) {
                if (cb.m_closestHitFraction == 0) return;
                ChildHits child(cb, i);
                rayTestObject(ray, object, compound->getChildShape(i), pose * compound->getChildTransform(i), child);
            }
            return;
        }
        default: break;
    }
    bulletTest(ray, object, shape, pose, cb);
}

void rayTestWorld(const btCollisionWorld& world, const ExactRay& ray, RayResult& cb) {
    struct Visit final : btBroadphaseRayCallback {
        Visit(const ExactRay& ray, RayResult& cb) : ray(ray), cb(cb) {
            // As Bullet's own ray test sets them up for the tree walk.
            for (int i = 0; i < 3; ++i) {
                auto d = static_cast<btScalar>(ray.direction[i]);
                m_rayDirectionInverse[i] = d == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / d;
                m_signs[i] = m_rayDirectionInverse[i] < 0;
            }
            m_lambda_max = static_cast<btScalar>(ray.length);
        }
        bool process(const btBroadphaseProxy* proxy) override {
            if (cb.m_closestHitFraction == 0) return false;
            auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
            if (cb.needsCollision(o->getBroadphaseHandle()))
                rayTestObject(ray, o, o->getCollisionShape(), o->getWorldTransform(), cb);
            return true;
        }
        const ExactRay& ray;
        RayResult& cb;
    };
    Visit visit(ray, cb);
    btVector3 from = f3(ray.origin), to = f3(ray.origin + ray.direction * ray.length);
    // Bullet's const ray test walks the same tree; the walk changes nothing.
    const_cast<btBroadphaseInterface*>(world.getBroadphase())->rayTest(from, to, visit);
}

void ExactRayWorld::rayTest(const btVector3& from, const btVector3& to, RayResultCallback& cb) const {
    dvec3 a = d3(from), span = d3(to) - a;
    double length = glm::length(span);
    if (!(length > 0)) return;
    rayTestWorld(*this, ExactRay{a, span / length, length}, cb);
}

}  // namespace eng::detail
