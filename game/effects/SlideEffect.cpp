/*
 * Registers four settings under their scene names and defines one static flag, shared by all
 * instances, that begins as true.
 */
#include "game/effects/SlideEffect.h"

#include "engine/core/Register.h"

namespace game {

bool SlideEffect::isSlideEffectDone = true;

ENG_COMPONENT(SlideEffect, eng::Behaviour) {
    c.field("angle", &SlideEffect::angle);
    c.field("time", &SlideEffect::time);
    c.field("speed", &SlideEffect::speed);
    c.field("axis", &SlideEffect::axis);
}

}  // namespace game
