/*
 * Places the camera for one of three views after the frame's updates. lateUpdate remembers the car
 * last placed at in followed_; when that differs from the target, place jumps there instead of
 * easing. Clearing followed_ is therefore how a view change or an inactive car asks for a fresh
 * start.
 */
#include "engine/packages/vehicles/CarCamera.h"

#include <cmath>

#include "engine/core/Register.h"

namespace eng {

namespace {
constexpr float kOverheadFactor = 4.0f;  // of the third-person distance
constexpr float kLookHeight = 1.0f;      // above the car's origin
}  // namespace

void CarCamera::changeView() {
    view_ = (view_ + 1) % kViewCount;
    followed_.reset();  // the new view starts in place
}

void CarCamera::lateUpdate() {
    GameObject* car = target.get();
    if (!car || !car->activeInHierarchy()) {
        followed_.reset();
        return;
    }
    const bool snap = followed_.get() != car;
    place(*car, snap);
    followed_ = car;
}

void CarCamera::place(GameObject& car, bool snap) {
    Transform& t = *transform();
    const Transform& c = car.transform();
    const Vec3 at = c.position();
    Vec3 heading = c.forward();
    heading.y = 0.0f;
    // A car pointing straight up or down has no flat heading, and normalizing zero length would
    // fail.
    heading = glm::length(heading) > 1e-4f ? glm::normalize(heading) : axis::forward;
    switch (view_) {
        case Inside:
            t.setPosition(c.transformPoint(insideOffset));
            t.setRotation(c.rotation());
            return;
        case Overhead:
            t.setPosition(at + axis::up * (distance * kOverheadFactor));
            // Looking straight down, the usual up axis would be parallel to the view, so the
            // heading serves as the top of the picture.
            t.setRotation(lookRotation(-axis::up, heading));
            return;
        default: {
            const Vec3 wanted = at - heading * distance + axis::up * height;
            // The exponential makes the catching up independent of the frame rate: at followSpeed
            // 5, 0.1 s closes about 39% of the gap, in one frame or several.
            const float k = snap || followSpeed <= 0.0f ? 1.0f : 1.0f - std::exp(-followSpeed * time().deltaTime());
            const Vec3 p = glm::mix(t.position(), wanted, k);
            t.setPosition(p);
            // Aimed from the eased position, so the car stays centred while the camera lags.
            t.setRotation(lookRotation(at + axis::up * kLookHeight - p));
        }
    }
}

}  // namespace eng

ENG_COMPONENT_NAMED(eng::CarCamera, eng::Behaviour, "CarCamera") {
    c.field("target", &eng::CarCamera::target);
    c.field("distance", &eng::CarCamera::distance);
    c.field("height", &eng::CarCamera::height);
    c.field("followSpeed", &eng::CarCamera::followSpeed);
    c.field("insideOffset", &eng::CarCamera::insideOffset);
    c.op("changeView", &eng::CarCamera::changeView);
}
