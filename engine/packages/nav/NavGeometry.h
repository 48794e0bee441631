#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class World;

// Triangles in world space, for building a navigation mesh.
struct TriangleSoup {
    std::vector<float> vertices;  // x, y, z per vertex
    std::vector<int> triangles;   // three vertex indices each

    int vertexCount() const { return static_cast<int>(vertices.size() / 3); }
    int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
    void addTriangle(const Vec3& a, const Vec3& b, const Vec3& c);
    // A box given by its corners in an object's space and that space's matrix.
    void addBox(const Mat4& toWorld, const Vec3& centre, const Vec3& size);
};

// The static geometry of what is loaded: the solid colliders that belong to no
// rigid body, on active objects. Boxes and meshes as they are; spheres and
// capsules as the boxes around them.
TriangleSoup gatherStaticGeometry(const World& world);

}  // namespace eng
