/*
 * Follows a single pointer from press to release and turns its offset into a stick value. Each
 * handler ends in set(), which stores the value, publishes it as two Input axes and moves the
 * knob.
 */
#include "engine/packages/hud/Joystick.h"

#include "engine/core/Register.h"
#include "engine/input/Input.h"
#include "engine/ui/Pointers.h"

namespace eng {

void Joystick::onPointerDown(const PointerEvent& e) {
    if (pointer_ >= 0) return;
    pointer_ = e.pointerId;
    set({0, 0});
}

void Joystick::onDrag(const PointerEvent& e) {
    if (e.pointerId != pointer_ || radius <= 0.0f) return;
    Vec2 v = (e.position - e.pressPosition) / radius;
    // Limits the length, not each axis, so direction is kept: with radius 100, a drag of (300,
    // 400) gives (3, 4), length 5, and ends as (0.6, 0.8).
    const float len = glm::length(v);
    if (len > 1.0f) v /= len;
    set(v);
}

void Joystick::onPointerUp(const PointerEvent& e) {
    if (e.pointerId != pointer_) return;
    pointer_ = -1;
    set({0, 0});
}

void Joystick::onDisable() {
    // Forgetting the pointer makes later drags of that finger ignored until a new press.
    pointer_ = -1;
    set({0, 0});
}

void Joystick::set(Vec2 v) {
    value_ = v;
    Input& input = world().service<Input>();
    input.setAxis(horizontalAxis, v.x);
    input.setAxis(verticalAxis, v.y);
    if (GameObject* h = handle.get()) {
        const Vec3 p = h->transform().localPosition();
        h->transform().setLocalPosition({v.x * radius, v.y * radius, p.z});
    }
}

}  // namespace eng

ENG_COMPONENT_NAMED(eng::Joystick, eng::UiBehaviour, "Joystick") {
    c.field("horizontalAxis", &eng::Joystick::horizontalAxis);
    c.field("verticalAxis", &eng::Joystick::verticalAxis);
    c.field("radius", &eng::Joystick::radius);
    c.field("handle", &eng::Joystick::handle);
}
