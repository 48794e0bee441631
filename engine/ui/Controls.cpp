#include "engine/ui/Controls.h"

#include <algorithm>

#include "engine/core/Register.h"
#include "engine/ui/Pointers.h"

namespace eng {

void Button::onPointerClick(const PointerEvent&) {
    if (interactable) onClick.invoke();
}

void Toggle::onPointerClick(const PointerEvent&) {
    if (!interactable) return;
    isOn = !isOn;
    onValueChanged.invoke(isOn);
}

void ValueControl::setValue(float v) {
    v = clampToRange(v);
    if (v == value_) return;
    value_ = v;
    onValueChanged.invoke(value_);
}

float Slider::clampToRange(float v) const { return std::clamp(v, minValue, std::max(minValue, maxValue)); }

float Scrollbar::clampToRange(float v) const { return std::clamp(v, 0.0f, 1.0f); }

void InputField::submit(std::string typed) {
    if (!interactable) return;
    text = std::move(typed);
    onEndEdit.invoke(text);
}

void describeValueControl(ClassBuilder<ValueControl>& c) {
    c.field("value", &ValueControl::value_);
    c.field("onValueChanged", &ValueControl::onValueChanged);
}

}  // namespace eng

ENG_COMPONENT_NAMED(eng::Selectable, eng::UiBehaviour, "Selectable") { c.field("interactable", &eng::Selectable::interactable); }
ENG_COMPONENT_NAMED(eng::Button, eng::Selectable, "Button") { c.field("onClick", &eng::Button::onClick); }
ENG_COMPONENT_NAMED(eng::Toggle, eng::Selectable, "Toggle") {
    c.field("isOn", &eng::Toggle::isOn);
    c.field("onValueChanged", &eng::Toggle::onValueChanged);
}
ENG_COMPONENT_NAMED(eng::ValueControl, eng::Selectable, "ValueControl") { eng::describeValueControl(c); }
ENG_COMPONENT_NAMED(eng::Slider, eng::ValueControl, "Slider") {
    c.field("minValue", &eng::Slider::minValue);
    c.field("maxValue", &eng::Slider::maxValue);
}
ENG_COMPONENT_NAMED(eng::Scrollbar, eng::ValueControl, "Scrollbar") {}
ENG_COMPONENT_NAMED(eng::InputField, eng::Selectable, "InputField") {
    c.field("text", &eng::InputField::text);
    c.field("onEndEdit", &eng::InputField::onEndEdit);
}
