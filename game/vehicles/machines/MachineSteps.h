#pragma once
// Steps the forklift's scripts share.
#include "engine/core/GameObject.h"

namespace game {

// Fork heights, local y: raised for carrying, lowered for picking up and
// setting down (where every cargo stage leaves it).
inline constexpr float kForkRaised = 0.2f;
inline constexpr float kForkLowered = 0.1f;
inline constexpr float kForkSpeed = 0.05f;  // units a second

// A linear move tween of the fork to local height `y` at kForkSpeed.
void forkTo(eng::GameObject& fork, float y);

}  // namespace game
