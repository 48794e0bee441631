/*
 * Turns pointer and keyboard input into changes of a control's value and fires its events. The
 * handlers do nothing while interactable is false; sliders and scrollbars go from follow through
 * valueAt to setValue, which clamps and fires. An input field is edited in update while it has
 * focus and reports through submit. The lines at the end register the classes and the fields they
 * expose by name.
 */
#include "engine/ui/Controls.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Register.h"
#include "engine/input/Input.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/UiLayout.h"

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

void ValueControl::onPointerDown(const PointerEvent& e) { follow(e); }
void ValueControl::onDrag(const PointerEvent& e) { follow(e); }

void ValueControl::follow(const PointerEvent& e) {
    if (!interactable) return;
    const ScreenRect r = screenRectOf(world(), *gameObject());
    const float w = std::abs(r.size.x);
    if (w <= 0.0f) return;
    // For a control centred at 200 and 100 wide, a pointer at x = 175 gives (175 - 150) / 100 =
    // 0.25, which is 2 on a slider from 0 to 8. Past the ends the fraction stays 0 or 1.
    setValue(valueAt(std::clamp((e.position.x - (r.center.x - w * 0.5f)) / w, 0.0f, 1.0f)));
}

// std::clamp needs its low bound not above its high one, so a maxValue below minValue counts as
// minValue.
float Slider::clampToRange(float v) const { return std::clamp(v, minValue, std::max(minValue, maxValue)); }

float Scrollbar::clampToRange(float v) const { return std::clamp(v, 0.0f, 1.0f); }

void InputField::submit(std::string typed) {
    if (!interactable) return;
    text = std::move(typed);
    onEndEdit.invoke(text);
}

void InputField::onPointerClick(const PointerEvent&) {
    if (!interactable) return;
    focused_ = true;
    pressedThisFrame_ = true;
}

void InputField::update() {
    // A click on the field since the last update keeps a mouse press seen now from counting as one
    // elsewhere.
    const bool pressedHere = pressedThisFrame_;
    pressedThisFrame_ = false;
    if (!focused_) return;
    const Input* in = world().findService<Input>();
    if (!in) return;
    if (!interactable) {
        // The edit ends without onEndEdit, but the text typed so far stays.
        focused_ = false;
        return;
    }
    std::string edited = text;
    for (char ch : in->inputString()) {
        if (ch == '\b') {
            if (!edited.empty()) edited.pop_back();
        } else if (ch == '\n' || ch == '\r') {
            continue;
        } else {
            edited += ch;
        }
    }
    if (in->getKeyDown(Key::Backspace) && !edited.empty()) edited.pop_back();
    text = edited;
    const bool pressedElsewhere = !pressedHere && in->getMouseButtonDown(0);
    if (in->getKeyDown(Key::Return) || pressedElsewhere) {
        // Focus is given up first, so a listener of onEndEdit finds the field already closed.
        focused_ = false;
        submit(text);
    }
}

void describeValueControl(ClassBuilder<ValueControl>& c) {
    // Names the private member directly, which the friend declaration allows, and not setValue.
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
