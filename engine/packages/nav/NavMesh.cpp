/*
 * Owns the navigation mesh, the query object that searches it and the crowd that moves agents on
 * it. build replaces all three together. In each fixed step, agents' settings and destinations go
 * into the crowd, the crowd advances, and the resulting positions are written back to the objects.
 * An agent's slot_ ties it to its crowd entry, with -1 meaning that it has none, and placedAt_
 * shows whether other code has moved the object since.
 */
#include "engine/packages/nav/NavMesh.h"

#include <cstring>

#include "engine/core/World.h"
#include "engine/packages/nav/Detour.h"
#include "engine/packages/nav/NavAgent.h"

namespace eng {

namespace {
constexpr int kMaxAgents = 256;
constexpr float kMaxAgentRadius = 4.0f;
constexpr int kMaxPath = 512;
constexpr int kQueryNodes = 4096;
constexpr float kTurnSpeed = 0.1f;  // m/s below which an agent keeps its facing

// Relies on x, y and z lying next to each other in Vec3. The pointer lasts only as long as v does.
const float* raw(const Vec3& v) { return &v.x; }
Vec3 vec(const float* p) { return {p[0], p[1], p[2]}; }
}  // namespace

NavMesh::NavMesh(World& world) : world_(world), query_(nullptr, dtFreeNavMeshQuery), crowd_(nullptr, dtFreeCrowd) {}

NavMesh::~NavMesh() {
    // Agents can outlive the service, and their slots mean nothing once the crowd is gone.
    for (const Ref<NavAgent>& r : agents_)
        if (NavAgent* a = r.get()) a->slot_ = -1;
}

bool NavMesh::build() {
    // The slots belong to the crowd about to be freed. Clearing the sent flag makes agents ask for
    // their destinations again in the new one.
    for (const Ref<NavAgent>& r : agents_)
        if (NavAgent* a = r.get()) a->slot_ = -1, a->destinationSent_ = false;
    // The crowd and the query point into the mesh, so they go before it is replaced. If the build
    // then fails they stay empty, which makes fixedStep do nothing and searches return false.
    crowd_.reset();
    query_.reset();
    mesh_ = buildNavMesh(gatherStaticGeometry(world_), settings, world_.log());
    if (!mesh_) return false;
    query_.reset(dtAllocNavMeshQuery());
    if (!query_ || dtStatusFailed(query_->init(mesh_.get(), kQueryNodes))) {
        world_.log().error("Navigation mesh: Detour could not set up its queries");
        mesh_.reset();
        query_.reset();
        return false;
    }
    resetCrowd();
    return true;
}

void NavMesh::resetCrowd() {
    crowd_.reset(dtAllocCrowd());
    if (!crowd_ || !crowd_->init(kMaxAgents, kMaxAgentRadius, mesh_.get())) {
        world_.log().error("Navigation mesh: Detour could not set up its agents");
        crowd_.reset();
    }
}

bool NavMesh::nearestPoint(const Vec3& near, Vec3& out) const {
    if (!query_) return false;
    dtQueryFilter filter;
    dtPolyRef ref = 0;
    float p[3];
    // Detour can report success with a zero reference when no polygon lies in the search box, so
    // both are tested.
    if (dtStatusFailed(query_->findNearestPoly(raw(near), raw(searchExtents), &filter, &ref, p)) || !ref) return false;
    out = vec(p);
    return true;
}

bool NavMesh::findPath(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners) const {
    corners.clear();
    if (!query_) return false;
    dtQueryFilter filter;
    dtPolyRef startRef = 0, endRef = 0;
    float start[3], end[3];
    if (dtStatusFailed(query_->findNearestPoly(raw(from), raw(searchExtents), &filter, &startRef, start)) || !startRef)
        return false;
    if (dtStatusFailed(query_->findNearestPoly(raw(to), raw(searchExtents), &filter, &endRef, end)) || !endRef)
        return false;
    dtPolyRef polys[kMaxPath];
    int n = 0;
    // A path that stops short still counts as success; only its last polygon shows that the end
    // was not reached.
    if (dtStatusFailed(query_->findPath(startRef, endRef, start, end, &filter, polys, &n, kMaxPath)) || n == 0)
        return false;
    // Out of reach: walk to the nearest point of the last polygon reached.
    if (polys[n - 1] != endRef) query_->closestPointOnPoly(polys[n - 1], end, end, nullptr);
    float straight[kMaxPath * 3];
    int count = 0;
    // Pulls the chain of polygons taut, leaving just the points where the walk turns, plus its two
    // ends.
    query_->findStraightPath(start, end, polys, n, straight, nullptr, nullptr, &count, kMaxPath);
    for (int i = 0; i < count; ++i) corners.push_back(vec(straight + i * 3));
    return count > 0;
}

// Searches for a path anew on each call, from where the object is now, so it costs as much as
// findPath. A failed search gives 0, as does a path with a single corner.
float NavMesh::remainingDistance(const NavAgent& a) const {
    if (!a.hasDestination_) return 0.0f;
    std::vector<Vec3> corners;
    if (!findPath(a.transform()->position(), a.destination_, corners)) return 0.0f;
    float d = 0.0f;
    for (std::size_t i = 1; i < corners.size(); ++i) d += glm::length(corners[i] - corners[i - 1]);
    return d;
}

void NavMesh::join(NavAgent& a) {
    for (const Ref<NavAgent>& r : agents_)
        if (r.get() == &a) return;
    agents_.emplace_back(&a);
}

void NavMesh::leave(NavAgent& a) {
    if (a.slot_ >= 0 && crowd_) crowd_->removeAgent(a.slot_);
    a.slot_ = -1;
    // References to agents that no longer exist are dropped along the way.
    std::erase_if(agents_, [&](const Ref<NavAgent>& r) { return r.get() == &a || !r; });
}

bool NavMesh::place(NavAgent& a) {
    Vec3 at;
    if (!nearestPoint(a.transform()->position(), at)) return false;
    dtCrowdAgentParams p;
    std::memset(&p, 0, sizeof(p));
    p.radius = a.radius;
    p.height = a.height;
    p.maxAcceleration = a.acceleration;
    p.maxSpeed = a.speed;
    // Both ranges grow with the agent: a radius of 0.5 looks 6 m around for neighbours and 15 m
    // ahead to shorten its path.
    p.collisionQueryRange = a.radius * 12.0f;
    p.pathOptimizationRange = a.radius * 30.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    p.obstacleAvoidanceType = 3;
    p.separationWeight = 2.0f;
    const int slot = crowd_->addAgent(raw(at), &p);
    // The crowd has no free slot. The agent keeps slot -1, and sync tries again in the next step.
    if (slot < 0) return false;
    a.slot_ = slot;
    a.sentSpeed_ = a.speed, a.sentAcceleration_ = a.acceleration, a.sentRadius_ = a.radius, a.sentHeight_ = a.height;
    a.destinationSent_ = false;
    // Recorded along with the move, so that sync does not mistake this snap onto the mesh for a
    // move by other code.
    a.placedAt_ = at;
    a.transform()->setPosition(at);
    return true;
}

void NavMesh::sync(NavAgent& a) {
    // Moved by code: the agent starts again from there.
    if (a.slot_ >= 0 && glm::length(a.transform()->position() - a.placedAt_) > 1e-3f) {
        crowd_->removeAgent(a.slot_);
        a.slot_ = -1;
    }
    if (a.slot_ < 0 && !place(a)) return;
    if (a.speed != a.sentSpeed_ || a.acceleration != a.sentAcceleration_ || a.radius != a.sentRadius_ ||
        a.height != a.sentHeight_) {
        // Starts from the current parameters so that the fields not set here keep their values.
        dtCrowdAgentParams p = crowd_->getAgent(a.slot_)->params;
        p.maxSpeed = a.speed;
        p.maxAcceleration = a.acceleration;
        p.radius = a.radius;
        p.height = a.height;
        crowd_->updateAgentParameters(a.slot_, &p);
        a.sentSpeed_ = a.speed, a.sentAcceleration_ = a.acceleration, a.sentRadius_ = a.radius, a.sentHeight_ = a.height;
    }
    if (!a.destinationSent_) {
        // Set before the request is made, so a destination with no mesh near it is looked up once
        // and not in every step. setDestination, stop, a new placement or a rebuild clears it.
        a.destinationSent_ = true;
        if (!a.hasDestination_) {
            crowd_->resetMoveTarget(a.slot_);
            return;
        }
        dtQueryFilter filter;
        dtPolyRef ref = 0;
        float p[3];
        if (dtStatusSucceed(query_->findNearestPoly(raw(a.destination_), raw(searchExtents), &filter, &ref, p)) && ref)
            crowd_->requestMoveTarget(a.slot_, ref, p);
    }
}

void NavMesh::fixedStep(float dt) {
    if (!crowd_) return;
    // Must come first, because the loops below dereference each reference unchecked.
    std::erase_if(agents_, [](const Ref<NavAgent>& r) { return !r; });
    for (const Ref<NavAgent>& r : agents_) sync(*r);
    crowd_->update(dt, nullptr);
    for (const Ref<NavAgent>& r : agents_) {
        NavAgent& a = *r;
        if (a.slot_ < 0) continue;
        const dtCrowdAgent* ag = crowd_->getAgent(a.slot_);
        a.placedAt_ = vec(ag->npos);
        a.transform()->setPosition(a.placedAt_);
        // The vertical part is left out so that the agent stays upright on slopes.
        const Vec3 v{ag->vel[0], 0.0f, ag->vel[2]};
        if (glm::length(v) > kTurnSpeed) a.transform()->setRotation(lookRotation(v));
    }
}

}  // namespace eng
