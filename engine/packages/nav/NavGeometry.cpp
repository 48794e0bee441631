/*
 * Collects the world's solid, unmoving colliders as one list of world-space triangles for the mesh
 * builder. Each shape appends its vertices and then indices offset by the number of vertices
 * already there, so shapes can be added in sequence without disturbing earlier ones.
 */
#include "engine/packages/nav/NavGeometry.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

void TriangleSoup::addTriangle(const Vec3& a, const Vec3& b, const Vec3& c) {
    const int base = vertexCount();
    for (const Vec3& p : {a, b, c}) vertices.insert(vertices.end(), {p.x, p.y, p.z});
    triangles.insert(triangles.end(), {base, base + 1, base + 2});
}

void TriangleSoup::addBox(const Mat4& toWorld, const Vec3& centre, const Vec3& size) {
    const int base = vertexCount();
    const Vec3 h = size * 0.5f;
    // The bits of i choose the corner: bit 0 is +x, bit 1 is +y and bit 2 is +z. Corner 6 (binary
    // 110) is therefore -x, +y, +z. The face table depends on this numbering.
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner = centre + Vec3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z);
        const Vec3 p = Vec3(toWorld * Vec4(corner, 1.0f));
        vertices.insert(vertices.end(), {p.x, p.y, p.z});
    }
    // Wound so that the top faces up: Recast keeps triangles whose normal is within the walkable slope.
    static constexpr int kFaces[12][3] = {
        {2, 6, 7}, {2, 7, 3},  // top (+y)
        {0, 1, 5}, {0, 5, 4},  // bottom
        {0, 2, 3}, {0, 3, 1},  // -z
        {4, 5, 7}, {4, 7, 6},  // +z
        {0, 4, 6}, {0, 6, 2},  // -x
        {1, 3, 7}, {1, 7, 5},  // +x
    };
    for (const auto& f : kFaces) triangles.insert(triangles.end(), {base + f[0], base + f[1], base + f[2]});
}

TriangleSoup gatherStaticGeometry(const World& world) {
    TriangleSoup soup;
    for (Collider* c : world.findObjectsOfType<Collider>()) {
        // A collider under a rigid body may move and a trigger blocks nothing, so neither belongs
        // in a mesh that is not rebuilt as things move.
        if (!c->enabled() || c->isTrigger || c->getComponentInParent<Rigidbody>()) continue;
        const Mat4 m = c->transform()->localToWorld();
        if (auto* box = dynamic_cast<BoxCollider*>(c)) {
            soup.addBox(m, box->center, box->size);
        } else if (auto* sphere = dynamic_cast<SphereCollider*>(c)) {
            soup.addBox(m, sphere->center, Vec3(sphere->radius * 2.0f));
        } else if (auto* capsule = dynamic_cast<CapsuleCollider*>(c)) {
            Vec3 size(capsule->radius * 2.0f);
            // The long side is at least the diameter. Radius 0.5 and height 2 along y give a box
            // of 1 by 2 by 1; a height of 0.3 gives a cube of side 1, as does a direction outside
            // 0 to 2.
            if (capsule->direction >= 0 && capsule->direction < 3) size[capsule->direction] = std::max(capsule->height, size.x);
            soup.addBox(m, capsule->center, size);
        } else if (auto* mesh = dynamic_cast<MeshCollider*>(c); mesh && mesh->sharedMesh) {
            const Mesh& data = *mesh->sharedMesh;
            const int base = soup.vertexCount();
            for (const Vec3& v : data.vertices) {
                const Vec3 p = Vec3(m * Vec4(v, 1.0f));
                soup.vertices.insert(soup.vertices.end(), {p.x, p.y, p.z});
            }
            // The bound drops an incomplete triangle at the end of the index list.
            for (std::size_t i = 0; i + 2 < data.triangles.size(); i += 3)
                soup.triangles.insert(soup.triangles.end(), {base + static_cast<int>(data.triangles[i]),
                                                             base + static_cast<int>(data.triangles[i + 1]),
                                                             base + static_cast<int>(data.triangles[i + 2])});
        }
    }
    return soup;
}

}  // namespace eng
