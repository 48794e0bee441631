#pragma once
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace game {

// One step of a prop's two-step chain: a linear local tween of one axis of the
// prop, at `speed`, after `delay` seconds (no delay key when 0), that calls the
// prop's operation `next` when it ends.
void chainStep(eng::GameObject& prop, eng::TweenKind kind, const char* axis, float target, float speed, float delay,
               const char* next);

}  // namespace game
