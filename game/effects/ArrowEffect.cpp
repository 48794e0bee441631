/*
 * Hands the pulse to the tween service once at the start, so no update is needed to keep it going.
 */
#include "game/effects/ArrowEffect.h"

#include "engine/core/Register.h"
#include "engine/tween/TweenService.h"

namespace game {

void ArrowEffect::start() {
    eng::scaleTo(
        *gameObject(),
        {{"x", 0.98f}, {"loopType", eng::LoopType::pingPong}, {"speed", 0.1f}, {"easeType", eng::EaseType::linear}});
}

ENG_COMPONENT(ArrowEffect, eng::Behaviour) {}

}  // namespace game
