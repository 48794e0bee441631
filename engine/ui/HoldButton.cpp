/*
 * Passes the pointer callbacks on as two bindable events; held_ changes before the invoke, so a
 * handler that asks held() sees the new state.
 */
#include "engine/ui/HoldButton.h"

#include "engine/core/Register.h"

namespace eng {

void HoldButton::onPointerDown(const PointerEvent&) {
    held_ = true;
    onPress.invoke();
}

void HoldButton::onPointerUp(const PointerEvent&) {
    held_ = false;
    onRelease.invoke();
}

}  // namespace eng

ENG_COMPONENT_NAMED(eng::HoldButton, eng::UiBehaviour, "HoldButton") {
    c.field("onPress", &eng::HoldButton::onPress);
    c.field("onRelease", &eng::HoldButton::onRelease);
}
