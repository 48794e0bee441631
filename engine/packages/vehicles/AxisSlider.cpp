#include "engine/packages/vehicles/AxisSlider.h"

#include <algorithm>

#include "engine/core/Register.h"
#include "engine/input/Input.h"
#include "engine/ui/Controls.h"

namespace eng {

void AxisSlider::onEnable() {
    auto* c = getComponent<ValueControl>();
    if (!c) return;
    control_ = c;
    holding_ = true;
    // The value the control holds, not the one the event carries: a handler
    // bound before this one may have moved it on (a lever kept within a range).
    listener_ = c->onValueChanged.addListener([this](float) {
        if (ValueControl* held = control_.get()) publish(held->value());
    });
    publish(c->value());
}

void AxisSlider::onDisable() {
    if (!holding_) return;
    if (ValueControl* c = control_.get()) c->onValueChanged.removeListener(listener_);
    control_ = nullptr;
    listener_ = 0;
    holding_ = false;
    world().service<Input>().setAxis(axis, 0.0f);
}

void AxisSlider::publish(float value) {
    world().service<Input>().setAxis(axis, std::clamp(value * scale, -1.0f, 1.0f));
}

}  // namespace eng

ENG_COMPONENT_NAMED(eng::AxisSlider, eng::UiBehaviour, "AxisSlider") {
    c.field("axis", &eng::AxisSlider::axis);
    c.field("scale", &eng::AxisSlider::scale);
}
