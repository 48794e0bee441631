#pragma once
#include "engine/core/Behaviour.h"

namespace eng {

enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

// A light; a scene file gives its shadow mode as 0 none, 1 hard, 2 soft.
class Light : public Behaviour {
public:
    LightShadows shadows = LightShadows::None;
};

}  // namespace eng
