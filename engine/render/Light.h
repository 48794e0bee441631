#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace eng {

enum class LightShadows { None = 0, Hard = 1, Soft = 2 };
enum class LightType { Spot = 0, Directional = 1, Point = 2 };

// A light; a scene file gives its kind as 0 spot, 1 directional (the sun, shining
// along its object's forward axis), 2 point, and its shadow mode as 0 none, 1 hard, 2 soft.
class Light : public Behaviour {
public:
    LightType type = LightType::Directional;
    Color color = Color::white();
    float intensity = 1.0f;
    LightShadows shadows = LightShadows::None;
};

}  // namespace eng
