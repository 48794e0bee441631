#pragma once
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "engine/packages/nav/NavBuilder.h"

class dtCrowd;
class dtNavMeshQuery;

namespace eng {

class NavAgent;
class World;

// The walkable surface of the loaded scene and the agents that walk on it.
// It is built with Recast from the static geometry (gatherStaticGeometry)
// whenever a scene loads, and again on demand; the agents move on it with
// Detour's crowd in every fixed step, on game time.
class NavMesh : public Service {
public:
    explicit NavMesh(World& world);
    ~NavMesh() override;

    NavMeshSettings settings;
    // How far from a point the mesh is looked for (half sizes of a box, metres).
    Vec3 searchExtents{4.0f, 8.0f, 4.0f};

    // Builds from what is loaded now; false (and a log line) when nothing is walkable.
    bool build();
    bool ready() const { return mesh_ != nullptr; }

    // The nearest point of the mesh within searchExtents.
    bool nearestPoint(const Vec3& near, Vec3& out) const;
    // The corners of the shortest walk from `from` toward `to` (to the nearest
    // reachable point when `to` cannot be reached). False without a mesh or a start.
    bool findPath(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners) const;

    void sceneLoaded() override { build(); }
    void fixedStep(float dt) override;

    // Called by the agents.
    void join(NavAgent& a);
    void leave(NavAgent& a);
    // The walk left along an agent's current path, in metres.
    float remainingDistance(const NavAgent& a) const;

private:
    void resetCrowd();
    bool place(NavAgent& a);
    void sync(NavAgent& a);
    World& world_;
    NavMeshPtr mesh_;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query_;
    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd_;
    std::vector<Ref<NavAgent>> agents_;
};

}  // namespace eng
