/*
 * Begins one looping tween at start and needs no update of its own.
 */
#include "game/effects/arrowmove.h"

#include "engine/core/Register.h"
#include "game/effects/EffectHelpers.h"

namespace game {

void arrowmove::start() { bobTo(*gameObject(), -1.05f, 0.5f, eng::LoopType::loop); }

ENG_COMPONENT(arrowmove, eng::Behaviour) {}

}  // namespace game
