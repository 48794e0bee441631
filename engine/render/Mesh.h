#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

// Triangle mesh data: vertex positions in the object's own space, and three
// vertex indices per triangle.
struct Mesh {
    std::string name;
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> triangles;
    std::size_t triangleCount() const { return triangles.size() / 3; }
};

}  // namespace eng
