/*
 * Starts one looping turn about world y; `speed` is read only in start(), so changing it later
 * does not alter the running tween.
 */
#include "game/effects/LoopRotatePim.h"

#include "engine/core/Register.h"
#include "game/effects/EffectHelpers.h"

namespace game {

void LoopRotatePim::start() {
    turnTo(*gameObject(), "y", 1080, speed, eng::LoopType::loop, false);
}

ENG_COMPONENT(LoopRotatePim, eng::Behaviour) { c.field("speed", &LoopRotatePim::speed); }

}  // namespace game
