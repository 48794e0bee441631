/*
 * Moves an object along a spline at a steady speed and sends the path's waypoint events as it
 * passes. update turns time into distance, advance spends that distance waypoint by waypoint, and
 * arrive decides what follows each one. Event handlers may call back into the mover, so run_
 * changes with every start and stop, and code that has just fired events compares it before going
 * on.
 */
#include "engine/packages/path/PathMover.h"

#include "engine/core/Register.h"

namespace eng {

namespace {
// Paths shorter than this are a single spot: nothing to travel.
constexpr float kNoLength = 1e-5f;
}  // namespace

void PathMover::setPath(SplinePath* p) {
    stop();
    path = p;
    startMove();
}

void PathMover::setPathOf(GameObject* g) {
    // A null object gives a null path, which just ends the current move; only an object without a
    // SplinePath is logged as an error.
    SplinePath* p = g ? g->getComponent<SplinePath>() : nullptr;
    if (g && !p) log().errorf("PathMover on {}: {} has no SplinePath", name(), g->name());
    setPath(p);
}

void PathMover::startMove() {
    ++run_;
    everStarted_ = true;
    paused_ = false;
    moving_ = false;
    SplinePath* p = path.get();
    if (!p) return;
    spline_ = Spline(p->worldPoints(), p->closed);
    if (spline_.pointCount() == 0) return;
    moving_ = true;
    distance_ = 0.0f;
    direction_ = 1;
    next_ = 1;
    const std::uint64_t run = run_;
    fireEvents(0);
    // Without length the gaps in advance are 0 and the step would not shrink, so a looping path
    // would keep it spinning. The run check leaves alone a move that a handler has just started.
    if (run_ == run && spline_.length() <= kNoLength) moving_ = false;
}

void PathMover::stop() {
    ++run_;
    moving_ = false;
    paused_ = false;
}

void PathMover::pause(float seconds) {
    // A second pause does not change when the first one ends.
    if (paused_) return;
    paused_ = true;
    // -1 means that only resume, or a new start or stop, ends the pause.
    resumeAt_ = seconds > 0.0f ? time().timeExact() + static_cast<double>(seconds) : -1.0;
}

void PathMover::resume() { paused_ = false; }

void PathMover::start() {
    // A move begun earlier by other code is not restarted here, even if it has since been stopped.
    if (moveOnStart && !everStarted_) startMove();
}

void PathMover::update() {
    if (paused_ && resumeAt_ >= 0.0 && time().timeExact() >= resumeAt_) paused_ = false;
    if (!moving_ || paused_ || speed <= 0.0f) return;
    advance(speed * time().deltaTime());
    place();
}

// One step can pass several waypoints. From distance 4 with waypoints at 5 and 9, a step of 3
// reaches 5, fires its events and uses the remaining 2 to get to 7. If a handler stops, pauses or
// restarts the mover, the rest of the step is dropped.
void PathMover::advance(float step) {
    const std::uint64_t run = run_;
    while (step > 0.0f && moving_ && !paused_ && run_ == run) {
        const float target = spline_.distanceAt(next_);
        const float gap = direction_ > 0 ? target - distance_ : distance_ - target;
        if (step < gap) {
            distance_ += static_cast<float>(direction_) * step;
            return;
        }
        distance_ = target;
        step -= gap;
        arrive(next_);
    }
}

void PathMover::arrive(int i) {
    const int last = spline_.segmentCount();
    const bool atEnd = direction_ > 0 ? i >= last : i <= 0;
    if (!atEnd) {
        // Set before the events fire, so that a handler that starts another move is not
        // overwritten afterwards.
        next_ = i + direction_;
        fireEvents(i % spline_.pointCount());
        return;
    }
    const std::uint64_t run = run_;
    switch (loop) {
        case PathLoop::None:
            moving_ = false;
            fireEvents(i % spline_.pointCount());
            break;
        case PathLoop::PingPong:
            // Arriving at waypoint 3, the last, turns the direction to -1 and makes 2 the next
            // waypoint.
            direction_ = -direction_;
            next_ = i + direction_;
            fireEvents(i % spline_.pointCount());
            break;
        case PathLoop::Loop:
            next_ = 1;
            if (spline_.closed()) {
                // The end of a closed path is its first waypoint.
                distance_ = 0.0f;
                fireEvents(0);
            } else {
                fireEvents(i);
                // A handler at the last waypoint may have stopped or restarted the mover; jumping
                // to the start would then spoil its new state.
                if (run_ != run || !moving_) return;
                distance_ = 0.0f;
                fireEvents(0);
            }
            break;
    }
}

void PathMover::fireEvents(int waypoint) {
    lastWaypoint_ = waypoint;
    // Handlers see the object at the waypoint.
    place();
    SplinePath* p = path.get();
    if (!p) return;
    // Copied first: an event may change the path's list or set another path.
    const std::vector<WaypointEvent> events = p->events;
    for (const WaypointEvent& e : events) {
        if (e.waypoint != waypoint) continue;
        if (GameObject* g = e.target.get()) g->sendMessage(e.op);
    }
}

void PathMover::place() {
    Transform& t = *transform();
    t.setPosition(spline_.positionAt(distance_));
    if (!orientToPath) return;
    // On the way back the object faces the way it travels, against the spline's own direction.
    const Vec3 d = spline_.directionAt(distance_) * static_cast<float>(direction_);
    if (glm::length(d) > 0.0f) t.setRotation(lookRotation(d));
}

void FieldIO<PathLoop>::read(PathLoop& m, const nlohmann::json& v, FieldContext& ctx) {
    std::string s;
    FieldIO<std::string>::read(s, v, ctx);
    // Any other text throws and leaves m as it was.
    if (s == "none") m = PathLoop::None;
    else if (s == "loop") m = PathLoop::Loop;
    else if (s == "pingPong") m = PathLoop::PingPong;
    else throw FieldError("expected \"none\", \"loop\" or \"pingPong\", found \"" + s + "\"");
}

}  // namespace eng

ENG_COMPONENT_NAMED(eng::PathMover, eng::Behaviour, "PathMover") {
    c.field("path", &eng::PathMover::path);
    c.field("speed", &eng::PathMover::speed);
    c.field("loop", &eng::PathMover::loop);
    c.field("moveOnStart", &eng::PathMover::moveOnStart);
    c.field("orientToPath", &eng::PathMover::orientToPath);
    // The operation takes a game object and looks up its SplinePath, unlike the C++ setPath.
    c.op("setPath", &eng::PathMover::setPathOf);
    c.op("startMove", &eng::PathMover::startMove);
    c.op("stop", &eng::PathMover::stop);
    c.op("pause", &eng::PathMover::pause);
    c.op("resume", &eng::PathMover::resume);
    c.op("changeSpeed", &eng::PathMover::changeSpeed);
}
