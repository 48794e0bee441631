#pragma once
#include <memory>

#include "engine/packages/nav/NavGeometry.h"

class dtNavMesh;

namespace eng {

class Log;

// How the walkable surface is worked out: the agent's size and reach, and the
// grid the geometry is sampled on (metres).
struct NavMeshSettings {
    float cellSize = 0.3f;
    float cellHeight = 0.2f;
    float agentHeight = 2.0f;
    float agentRadius = 0.5f;
    float agentMaxClimb = 0.9f;
    float agentMaxSlope = 45.0f;  // degrees
    int tileSize = 128;           // cells along a tile's side
};

struct NavMeshDeleter {
    void operator()(dtNavMesh* m) const;
};
using NavMeshPtr = std::unique_ptr<dtNavMesh, NavMeshDeleter>;

// A tiled Detour navigation mesh of the walkable surfaces of `geometry`, built
// with Recast. Null, with a log line, when nothing in it is walkable.
NavMeshPtr buildNavMesh(const TriangleSoup& geometry, const NavMeshSettings& settings, Log& log);

}  // namespace eng
