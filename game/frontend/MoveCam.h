#pragma once
// Drag to orbit: while the primary pointer (mouse or first finger) is held and
// moves, the camera turns about the vertical axis through `pivot`, by
// `degreesPerPixel` for every pixel of sideways movement. The showroom holds it
// disabled until its camera has reached the vehicles.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace game {

class MoveCam : public eng::Behaviour {
public:
    eng::Vec3 pivot{0, 0, 0};  // world space
    float degreesPerPixel = 0.2f;

    void update() override;
    void onDisable() override { dragging_ = false; }

private:
    bool dragging_ = false;
    float lastX_ = 0.0f;
};

}  // namespace game
