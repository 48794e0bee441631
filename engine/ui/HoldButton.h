#pragma once
#include "engine/ui/UiElement.h"
#include "engine/ui/UiEvent.h"

namespace eng {

// An on-screen button that acts while it is held: onPress when a pointer goes
// down on it, onRelease when that pointer comes up.
class HoldButton : public UiBehaviour {
public:
    UiEvent<> onPress;
    UiEvent<> onRelease;

    bool held() const { return held_; }

    void onPointerDown(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;

private:
    bool held_ = false;
};

}  // namespace eng
