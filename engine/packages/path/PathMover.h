#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/packages/path/Spline.h"
#include "engine/packages/path/SplinePath.h"

namespace eng {

// What a mover does at the end of its path: stop there, start again from the
// first waypoint, or turn back.
enum class PathLoop { None, Loop, PingPong };

// Moves its object along a path at `speed` units per second of game time,
// through a smooth curve over the path's waypoints, and calls the path's
// waypoint events as it reaches them.
//
// The waypoints are read when a movement starts. `speed` may be written at any
// time and applies from the next frame on; 0 or less stands still. A pause
// holds the movement for some seconds, or until resumed; pausing while paused
// and resuming while not paused change nothing. Disabling the mover freezes
// it; neither enabling it nor a new speed ends a pause.
class PathMover : public Behaviour {
public:
    Ref<SplinePath> path;
    float speed = 5.0f;
    PathLoop loop = PathLoop::None;
    // Start along `path` when the mover first runs, unless something started it before.
    bool moveOnStart = true;
    // Turn the object to face the way it travels.
    bool orientToPath = true;

    // Stops, takes the new path and starts along it.
    void setPath(SplinePath* p);
    // As setPath, with the path on `g` (scenes and events name objects).
    void setPathOf(GameObject* g);
    // From the first waypoint of `path`; ends any pause.
    void startMove();
    // Ends the movement where the object is; ends any pause.
    void stop();
    // Holds the movement for `seconds` of game time; 0 or less: until resumed.
    void pause(float seconds);
    void resume();
    // The new speed applies to the movement under way.
    void changeSpeed(float newSpeed) { speed = newSpeed; }

    bool isMoving() const { return moving_; }
    bool isPaused() const { return paused_; }
    // Distance travelled from the first waypoint along the curve.
    float distanceAlong() const { return distance_; }
    // The waypoint reached last (-1 before the first start).
    int lastWaypoint() const { return lastWaypoint_; }
    const Spline& spline() const { return spline_; }

    void start() override;
    void update() override;

private:
    void advance(float step);
    // Arrival at point i of the curve (0 to its segment count).
    void arrive(int i);
    void fireEvents(int waypoint);
    void place();

    Spline spline_;
    bool moving_ = false;
    bool paused_ = false;
    bool everStarted_ = false;
    double resumeAt_ = -1.0;  // game time; below 0 while paused until resumed
    float distance_ = 0.0f;
    int direction_ = 1;
    int next_ = 0;  // the curve point reached next
    int lastWaypoint_ = -1;
    std::uint64_t run_ = 0;  // changes with each start and stop, so events can tell
};

// Scene form: "none", "loop" or "pingPong".
template <>
struct FieldIO<PathLoop> {
    static void read(PathLoop& m, const nlohmann::json& v, FieldContext& ctx);
};

}  // namespace eng
