#include "engine/packages/vehicles/AiCarDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Register.h"
#include "engine/packages/vehicles/AiCarController.h"

namespace eng {

namespace {
constexpr float kKmh = 3.6f;
constexpr float kRadToDeg = 180.0f / 3.14159265f;
// Far off its heading the car slows to come round.
constexpr float kSharpTurn = 60.0f;
constexpr float kSharpTurnThrottle = 0.4f;
// At the last waypoint the brakes go on fully once they stop the car this near it.
constexpr float kStopSlack = 0.5f;

float flat(Vec3 v) {
    v.y = 0.0f;
    return glm::length(v);
}

// How far the car still drives from `at` to the last waypoint: straight to each
// waypoint until it turns for the next one, reachDistance before it.
float distanceLeft(const std::vector<Vec3>& points, int from, const Vec3& at, float reach) {
    Vec3 here = at;
    float d = 0.0f;
    for (std::size_t i = static_cast<std::size_t>(from); i + 1 < points.size(); ++i) {
        Vec3 leg = points[i] - here;
        leg.y = 0.0f;
        const float len = glm::length(leg);
        const float cut = std::min(reach, len);
        if (len > 0.0f) here = points[i] - leg * (cut / len);
        d += len - cut;
    }
    return d + flat(points.back() - here);
}
}  // namespace

void AiCarDriver::fixedUpdate() {
    AiCarController* car = getComponent<AiCarController>();
    SplinePath* route = path.get();
    if (!car) return;
    const std::vector<Vec3> points = route ? route->worldPoints() : std::vector<Vec3>{};
    if (points.empty() || finished_) {
        car->throttle = 0.0f;
        car->steer = 0.0f;
        return;
    }
    const int n = static_cast<int>(points.size());
    current_ = std::clamp(current_, 0, n - 1);
    const Vec3 at = transform()->position();
    const float braking = car->acceleration;  // m/s², what a throttle of 0 takes off
    const bool stopping = !loop && braking > 0.0f;
    const float speed = car->speed() / kKmh;
    if (flat(points[static_cast<std::size_t>(current_)] - at) < reachDistance) {
        if (current_ + 1 < n) ++current_;
        else if (loop) current_ = 0;
        // The last one: once the brakes stop the car there (or cannot), or it is no longer ahead.
        else if (!stopping || speed * speed / (2.0f * braking) + kStopSlack >= flat(points.back() - at) ||
                 transform()->inverseTransformDirection(points.back() - at).z <= 0.0f) {
            finished_ = true;
            car->throttle = 0.0f;
            car->steer = 0.0f;
            return;
        }
    }
    const Vec3 local = transform()->inverseTransformDirection(points[static_cast<std::size_t>(current_)] - at);
    const float angle = std::atan2(local.x, local.z) * kRadToDeg;
    car->steer = fullLockAngle > 0.0f ? angle / fullLockAngle : 0.0f;
    float throttle = cruiseThrottle * (std::fabs(angle) > kSharpTurn ? kSharpTurnThrottle : 1.0f);
    if (stopping && car->maxSpeed > 0.0f) {
        // No faster than the brakes can still stop from before the last waypoint
        // (a step sooner: the car may read its throttle a step late).
        const float left = distanceLeft(points, current_, at, reachDistance) - speed * time().deltaTime();
        const float canStop = std::sqrt(2.0f * braking * std::max(left, 0.0f));
        throttle = std::min(throttle, canStop * kKmh / car->maxSpeed);
    }
    car->throttle = throttle;
}

void AiCarDriver::onDisable() {
    if (AiCarController* car = getComponent<AiCarController>()) {
        car->throttle = 0.0f;
        car->steer = 0.0f;
    }
}

}  // namespace eng

ENG_COMPONENT_NAMED(eng::AiCarDriver, eng::Behaviour, "AiCarDriver") {
    c.field("path", &eng::AiCarDriver::path);
    c.field("reachDistance", &eng::AiCarDriver::reachDistance);
    c.field("cruiseThrottle", &eng::AiCarDriver::cruiseThrottle);
    c.field("fullLockAngle", &eng::AiCarDriver::fullLockAngle);
    c.field("loop", &eng::AiCarDriver::loop);
}
