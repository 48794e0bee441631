/*
 * Turns touches on two kinds of on-screen control into input axis values. Buttons count the
 * pointers on them, and any change makes one button recompute its whole axis from the held buttons
 * that share it. The wheel follows one pointer, and its drag, return and disabling all go through
 * set(), which keeps value, axis and picture in step.
 */
#include "engine/packages/vehicles/DriveControls.h"

#include <algorithm>

#include "engine/core/Register.h"
#include "engine/input/Input.h"
#include "engine/ui/Pointers.h"

namespace eng {

void AxisButton::onPointerDown(const PointerEvent&) {
    ++pointers_;
    publish();
}

void AxisButton::onPointerUp(const PointerEvent&) {
    // Stops at 0 because onDisable may have cleared the count before this release arrives.
    pointers_ = std::max(0, pointers_ - 1);
    publish();
}

void AxisButton::onDisable() {
    if (pointers_ == 0) return;
    pointers_ = 0;
    publish();
}

// Summing afresh lets opposite buttons cancel: -1 and 1 held together give 0, and releasing one
// leaves the other's value.
void AxisButton::publish() {
    float sum = 0.0f;
    for (AxisButton* b : world().findObjectsOfType<AxisButton>())
        if (b->held() && b->axis == axis) sum += b->value;
    world().service<Input>().setAxis(axis, std::clamp(sum, -1.0f, 1.0f));
}

void SteeringWheel::onPointerDown(const PointerEvent& e) {
    if (pointer_ >= 0) return;
    pointer_ = e.pointerId;
    // Drags add to this value, so the wheel doesn't jump when caught while returning.
    grabbed_ = value_;
}

void SteeringWheel::onDrag(const PointerEvent& e) {
    if (e.pointerId != pointer_ || dragForFullLock <= 0.0f) return;
    set(grabbed_ + (e.position.x - e.pressPosition.x) / dragForFullLock);
}

void SteeringWheel::onPointerUp(const PointerEvent& e) {
    if (e.pointerId == pointer_) pointer_ = -1;
}

void SteeringWheel::update() {
    if (pointer_ < 0 && value_ != 0.0f) set(moveTowards(value_, 0.0f, returnSpeed * time().deltaTime()));
}

void SteeringWheel::onDisable() {
    pointer_ = -1;
    set(0.0f);
}

void SteeringWheel::set(float v) {
    value_ = std::clamp(v, -1.0f, 1.0f);
    world().service<Input>().setAxis(axis, value_);
    Vec3 e = transform()->localEulerAngles();
    transform()->setLocalEulerAngles({e.x, e.y, -value_ * maxAngle});
}

}  // namespace eng

ENG_COMPONENT_NAMED(eng::AxisButton, eng::UiBehaviour, "AxisButton") {
    c.field("axis", &eng::AxisButton::axis);
    c.field("value", &eng::AxisButton::value);
}
ENG_COMPONENT_NAMED(eng::SteeringWheel, eng::UiBehaviour, "SteeringWheel") {
    c.field("axis", &eng::SteeringWheel::axis);
    c.field("dragForFullLock", &eng::SteeringWheel::dragForFullLock);
    c.field("maxAngle", &eng::SteeringWheel::maxAngle);
    c.field("returnSpeed", &eng::SteeringWheel::returnSpeed);
}
