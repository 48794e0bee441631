/*
 * Gives the AI riders their random start values, waypoint lookups and headings. Everything about
 * the route comes from the statics of `AIpts`, so an empty store yields null waypoints and index
 * 0. Headings are set straight on the bike's transform, while throttle and steering go through its
 * controller, which may be null.
 */
#include "game/vehicles/movers/AiBikeSteps.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/packages/vehicles/BikeController.h"
#include "game/vehicles/movers/AIpts.h"
#include "game/vehicles/movers/MoverTables.h"

namespace game {

// `into` is const, but its members are references, so these assignments write to the rider's own
// fields.
void copyStoreTuning(const AiTuning& into) {
    into.turnPoints_offset = AIpts::static_turnPoints_offset;
    into.time_to_recover_MIN = AIpts::static_time_to_recover_MIN;
    into.time_to_recover_MAX = AIpts::static_time_to_recover_MAX;
    into.distanceFindFromPoint = AIpts::staticDistanceFindFromPoint;
}

eng::Vec3 aiStartValues(eng::World& world, eng::Transform& bike, eng::BikeController* control, float speedLimitMax) {
    eng::Random& r = world.random();
    // All three draws come before the null check, so a bike without a controller uses up as many
    // random numbers as one with it.
    const float throttle = r.range(kAiThrottleMin, kAiThrottleMax);
    const float power = r.range(kAiPowerMin, kAiPowerMax);
    const float limit = r.range(kAiSpeedLimitMin, speedLimitMax);
    if (control) {
        control->forwardThrottle = throttle;
        control->enginePower = power;
        control->maxForwardSpeed = limit;
    }
    return bike.position() + eng::Vec3(0, 0, 10);
}

void aiRandomThrottle(eng::World& world, eng::BikeController* control) {
    const float throttle = world.random().range(kAiThrottleMin, kAiThrottleMax);
    if (control) control->forwardThrottle = throttle;
}

eng::GameObject* waypointAt(int index) { return AIpts::AI_points.at(index); }

eng::GameObject* previousWaypoint(int index) {
    // Index 0 wraps to the last waypoint: with four waypoints, 0 gives 3 and 3 gives 2.
    if (AIpts::size <= 0) return nullptr;
    return waypointAt(index == 0 ? AIpts::size - 1 : index - 1);
}

// With three waypoints the indices run 0, 1, 2, 0.
int nextWaypointIndex(int index) { return AIpts::size > 0 && index + 1 < AIpts::size ? index + 1 : 0; }

float yawOf(const eng::Transform& t) { return eng::wrap360(t.eulerAngles().y); }
float yawOf(const eng::GameObject* g) { return g ? yawOf(g->transform()) : 0.0f; }

void straightenTo(eng::Transform& bike, eng::BikeController* control, const eng::GameObject* waypoint) {
    if (control) control->steering = 0.0f;
    if (waypoint) bike.setEulerAngles({0, yawOf(waypoint), 0});
}

bool aimNear(eng::World& world, eng::Transform& bike, int index, float offset) {
    eng::Random& r = world.random();
    const float dx = r.range(-offset, offset);
    const float dz = r.range(-offset, offset);
    eng::GameObject* point = waypointAt(index);
    if (!point) return false;
    const eng::Vec3 dir = point->transform().position() + eng::Vec3(dx, 0, dz) - bike.position();
    if (glm::length(dir) < 1e-5f) return true;  // already there: no direction to face
    const eng::Vec3 e = eng::quatToEuler(eng::lookRotation(dir));
    // Takes pitch and yaw from the direction but sets roll to 0, so re-aiming also stands the bike
    // upright.
    bike.setEulerAngles({e.x, e.y, 0});
    return true;
}

}  // namespace game
