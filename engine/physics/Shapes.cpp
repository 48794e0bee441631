// Bullet shapes for the collider kinds.
#include <algorithm>
#include <cmath>

#include <LinearMath/btConvexHullComputer.h>
#include <glm/geometric.hpp>

#include "engine/physics/Sim.h"

namespace eng::detail {

namespace {

// A zero scale (objects hidden by scaling them to zero) still needs a valid shape.
constexpr float kMinExtent = 1e-4f;

float extent(float v) { return std::max(std::fabs(v), kMinExtent); }
Vec3 extents(const Vec3& v) { return {extent(v.x), extent(v.y), extent(v.z)}; }

std::unique_ptr<btCollisionShape> capsule(float radius, float height, int axis) {
    // Bullet wants the length between the two cap centres, not the full height: radius 0.5 and
    // height 2 give 1. A height below the diameter gives 0, which leaves a sphere.
    float cylinder = std::max(0.0f, height - 2.0f * radius);
    switch (axis) {
        case 0: return std::make_unique<btCapsuleShapeX>(radius, cylinder);
        case 2: return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
        default: return std::make_unique<btCapsuleShape>(radius, cylinder);
    }
}

glm::dvec3 d3(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

// The faces of the hull around the points, as outward planes; none when the points are flat.
std::vector<glm::dvec4> hullPlanes(const btVector3* points, int count) {
    btConvexHullComputer hull;
    // The stride is a whole btVector3, which holds a fourth, unused component after x, y and z.
    hull.compute(&points[0][0], static_cast<int>(sizeof(btVector3)), count, 0, 0);
    glm::dvec3 middle(0);
    for (int i = 0; i < hull.vertices.size(); ++i) middle += d3(hull.vertices[i]);
    // The vertex average lies inside a convex hull, so it can tell a face's inner side from its
    // outer one. The max avoids dividing by zero when no hull came out.
    middle /= std::max(1, hull.vertices.size());
    std::vector<glm::dvec4> planes;
    for (int f = 0; f < hull.faces.size(); ++f) {
        // Newell's sum: a sound normal for any convex polygon, whatever its vertex order.
        glm::dvec3 n(0), centre(0);
        int corners = 0;
        const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[f]];
        const btConvexHullComputer::Edge* e = first;
        do {
            glm::dvec3 a = d3(hull.vertices[e->getSourceVertex()]);
            glm::dvec3 b = d3(hull.vertices[e->getTargetVertex()]);
            n += glm::dvec3((a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y));
            centre += a;
            ++corners;
            e = e->getNextEdgeOfFace();
        } while (e != first);
        double len = glm::length(n);
        // Written as a negation so that a NaN length is skipped along with a zero one.
        if (!(len > 0)) continue;
        n /= len;
        centre /= corners;
        // The sum's sign depends on the winding, so a normal that points towards the middle is
        // turned round.
        if (glm::dot(n, middle - centre) > 0) n = -n;
        planes.emplace_back(n, glm::dot(n, centre));
    }
    // A closed solid has at least four faces; with fewer, the empty list marks the hull as flat.
    if (planes.size() < 4) planes.clear();
    return planes;
}

std::unique_ptr<btCollisionShape> meshShape(const Mesh& m, const Vec3& scale, bool convex, MeshData& data) {
    std::size_t nv = m.vertices.size();
    std::size_t nt = m.triangleCount();
    if (nv == 0 || nt == 0) return nullptr;
    // An index past the vertices would make Bullet read outside the copied array, so one bad index
    // rejects the whole mesh.
    for (std::uint32_t i : m.triangles)
        if (i >= nv) return nullptr;
    if (convex) {
        auto hull = std::make_unique<HullShape>();
        // Passing false puts off the bounding box update, which then runs once after the last
        // point instead of once for each.
        for (const Vec3& v : m.vertices) hull->addPoint(bt::vec(v * scale), false);
        hull->recalcLocalAabb();
        return hull;
    }
    data.vertices.resize(nv * 3);
    for (std::size_t i = 0; i < nv; ++i)
        for (int k = 0; k < 3; ++k) data.vertices[i * 3 + static_cast<std::size_t>(k)] = m.vertices[i][k] * scale[k];
    data.indices.assign(m.triangles.begin(), m.triangles.begin() + static_cast<std::ptrdiff_t>(nt * 3));
    // The array stores pointers into data's two vectors and copies nothing. The vectors must not
    // be resized or freed while the shape lives.
    data.array = std::make_unique<btTriangleIndexVertexArray>(static_cast<int>(nt), data.indices.data(),
                                                               3 * static_cast<int>(sizeof(int)), static_cast<int>(nv),
                                                               data.vertices.data(), 3 * static_cast<int>(sizeof(btScalar)));
    return std::make_unique<btBvhTriangleMeshShape>(data.array.get(), true);
}

}  // namespace

const std::vector<glm::dvec4>& HullShape::planes() const {
    // The planes are computed once and kept, from points without Bullet's local scaling; points
    // added after the first call would not show up in them.
    if (!planesFound_) planes_ = hullPlanes(getUnscaledPoints(), getNumPoints());
    planesFound_ = true;
    return planes_;
}

std::unique_ptr<btCollisionShape> buildShape(const ShapeParams& s, const Vec3& scale, bool convex, MeshData& mesh) {
    Vec3 a = extents(scale);
    switch (s.kind) {
        // Bullet boxes are given by half extents: a size of 2 at scale 3 becomes 3.
        case ShapeParams::Kind::Box: return std::make_unique<btBoxShape>(bt::vec(extents(s.dims * a * 0.5f)));
        case ShapeParams::Kind::Sphere:
            return std::make_unique<btSphereShape>(extent(s.dims.x * std::max({a.x, a.y, a.z})));
        case ShapeParams::Kind::Capsule: {
            int axis = std::clamp(static_cast<int>(s.dims.z), 0, 2);
            // The radius follows the larger scale of the two axes across the capsule, and the
            // height follows the scale along it. With axis 1 and scale (2,3,1), the radius doubles
            // and the height triples.
            float across = axis == 0 ? std::max(a.y, a.z) : axis == 1 ? std::max(a.x, a.z) : std::max(a.x, a.y);
            return capsule(extent(s.dims.x * across), extent(s.dims.y * a[axis]), axis);
        }
        case ShapeParams::Kind::Mesh:
            // The scale's sign matters for a mesh: it mirrors the vertices.
            return s.mesh ? meshShape(*s.mesh, scale, convex, mesh) : nullptr;
        // Flat shapes are prisms through the XY plane; all of them share the same depth.
        case ShapeParams::Kind::Box2D:
            return std::make_unique<btBoxShape>(btVector3(extent(s.dims.x * a.x * 0.5f), extent(s.dims.y * a.y * 0.5f), 1));
        case ShapeParams::Kind::Circle2D: {
            float r = extent(s.dims.x * std::max(a.x, a.y));
            return std::make_unique<btCylinderShapeZ>(btVector3(r, r, 1));
        }
        case ShapeParams::Kind::None: break;
    }
    return nullptr;
}

}  // namespace eng::detail
