#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/packages/path/SplinePath.h"

namespace eng {

// Drives the AiCarController on its object through the waypoints of a path,
// one after another, moving on when within `reachDistance` of the current one.
// At the last waypoint it starts again from the first when `loop`; otherwise it
// slows in time, by the car's own braking (its acceleration), to stop there.
// Disabled, it takes its foot off: the car brakes to a stop with its wheels
// straight.
class AiCarDriver : public Behaviour {
public:
    Ref<SplinePath> path;
    float reachDistance = 6.0f;
    float cruiseThrottle = 1.0f;
    // Steering reaches full lock at this angle (degrees) off the waypoint.
    float fullLockAngle = 35.0f;
    bool loop = true;

    int currentWaypoint() const { return current_; }
    // At the last waypoint of a path that does not loop, braking to a stop there.
    bool finished() const { return finished_; }

    void fixedUpdate() override;
    void onDisable() override;

private:
    int current_ = 0;
    bool finished_ = false;
};

}  // namespace eng
