#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiElement.h"

namespace eng {

// An on-screen stick. The stick's centre is where the finger goes down; its
// offset from there, up to `radius` pixels, is written to two named input
// axes from -1 to 1 (right and up positive), which any script reads through
// the Input service. Letting go, or disabling the stick, puts both back to 0.
class Joystick : public UiBehaviour {
public:
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    float radius = 100.0f;
    // The knob, drawn at the offset (its anchored position); optional.
    Ref<GameObject> handle;

    Vec2 value() const { return value_; }

    void onPointerDown(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    void onDisable() override;

private:
    void set(Vec2 v);
    int pointer_ = -1;  // the finger working the stick; others are ignored
    Vec2 value_{0, 0};
};

}  // namespace eng
