#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/packages/vehicles/CarSettings.h"
#include "engine/ui/UiElement.h"

namespace eng {

class ValueControl;

// The slider twin of AxisButton: the value of the slider (or scrollbar) on its
// own object, times `scale`, drives an input axis, such as a ship's throttle
// lever. Every change of the value reaches the axis, from the player or from
// code; disabled, it lets go and the axis reads 0. Without a slider it does nothing.
class AxisSlider : public UiBehaviour {
public:
    std::string axis = CarSettings::kThrottleAxis;
    float scale = 1.0f;

    AxisSlider() = default;
    // A copy listens to its own slider once enabled.
    AxisSlider(const AxisSlider& o) : UiBehaviour(o), axis(o.axis), scale(o.scale) {}

    void onEnable() override;
    void onDisable() override;

private:
    void publish(float value);
    Ref<ValueControl> control_;
    std::uint64_t listener_ = 0;
    bool holding_ = false;  // the axis is this lever's until it is disabled
};

}  // namespace eng
