#pragma once
#include <string>

#include "engine/packages/vehicles/CarSettings.h"
#include "engine/ui/UiElement.h"

namespace eng {

// An on-screen button held to drive an input axis (pedals, steering buttons,
// handbrake). The axis is the sum of the values of the buttons on it that are
// held, within -1 and 1, so the left and right steering buttons can share one.
class AxisButton : public UiBehaviour {
public:
    std::string axis = CarSettings::kThrottleAxis;
    float value = 1.0f;

    bool held() const { return pointers_ > 0; }

    void onPointerDown(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    void onDisable() override;

private:
    void publish();
    int pointers_ = 0;
};

// An on-screen steering wheel turned by dragging sideways: `dragForFullLock`
// pixels to the right give full right lock. It writes -1 to 1 to its axis and
// turns its object about z, clockwise for right, up to `maxAngle` degrees. Let
// go, it comes back to the centre at `returnSpeed` full locks a second.
class SteeringWheel : public UiBehaviour {
public:
    std::string axis = CarSettings::kWheelAxis;
    float dragForFullLock = 150.0f;
    float maxAngle = 180.0f;
    float returnSpeed = 2.0f;

    float value() const { return value_; }

    void onPointerDown(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    void update() override;
    void onDisable() override;

private:
    void set(float v);
    int pointer_ = -1;
    float grabbed_ = 0;  // the value when the finger went down
    float value_ = 0;
};

}  // namespace eng
