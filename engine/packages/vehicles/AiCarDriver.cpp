#include "engine/packages/vehicles/AiCarDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Register.h"
#include "engine/packages/vehicles/AiCarController.h"

namespace eng {

namespace {
constexpr float kRadToDeg = 180.0f / 3.14159265f;
// Far off its heading the car slows to come round.
constexpr float kSharpTurn = 60.0f;
constexpr float kSharpTurnThrottle = 0.4f;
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
    Vec3 to = points[static_cast<std::size_t>(current_)] - at;
    to.y = 0.0f;
    if (glm::length(to) < reachDistance) {
        if (current_ + 1 < n) ++current_;
        else if (loop) current_ = 0;
        else {
            finished_ = true;
            car->throttle = 0.0f;
            car->steer = 0.0f;
            return;
        }
    }
    const Vec3 local = transform()->inverseTransformDirection(points[static_cast<std::size_t>(current_)] - at);
    const float angle = std::atan2(local.x, local.z) * kRadToDeg;
    car->steer = fullLockAngle > 0.0f ? angle / fullLockAngle : 0.0f;
    car->throttle = cruiseThrottle * (std::fabs(angle) > kSharpTurn ? kSharpTurnThrottle : 1.0f);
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
