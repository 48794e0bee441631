#pragma once
// What the two AI riders share: their start values, the tuning copied from
// the waypoint store, the waypoints by index and the headings they are set to.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace eng {
class BikeController;
class Transform;
class World;
}  // namespace eng

namespace game {

// The rider's own copy of the store's tuning.
struct AiTuning {
    float& turnPoints_offset;
    float& time_to_recover_MIN;
    float& time_to_recover_MAX;
    float& distanceFindFromPoint;
};
void copyStoreTuning(const AiTuning& into);

// When a rider first comes out: a throttle, an engine power and a forward limit
// drawn from the world's random source in that order, the limit up to `speedLimitMax`.
// Returns the stuck test's first reference point, 10 units ahead of the start
// along world z.
eng::Vec3 aiStartValues(eng::World& world, eng::Transform& bike, eng::BikeController* control, float speedLimitMax);
// A new random throttle, as at the start.
void aiRandomThrottle(eng::World& world, eng::BikeController* control);

// The store's waypoint `index`; null when the store has none there.
eng::GameObject* waypointAt(int index);
// The waypoint before `index` (the last one before 0); null for an empty store.
eng::GameObject* previousWaypoint(int index);
// The index after `index`, back to 0 after the last.
int nextWaypointIndex(int index);

// A yaw from 0 to 360, as the riders compare them.
float yawOf(const eng::Transform& t);
float yawOf(const eng::GameObject* g);

// Steering straight and the heading of `waypoint` with pitch and roll 0; a
// missing waypoint keeps the heading.
void straightenTo(eng::Transform& bike, eng::BikeController* control, const eng::GameObject* waypoint);

// The re-aim: the bike faces a point drawn within `offset` along world x and z
// around waypoint `index`. Returns false when the store has no such waypoint.
bool aimNear(eng::World& world, eng::Transform& bike, int index, float offset);

}  // namespace game
