/*
 * Hands the spin to one looping tween at start; the negative angle makes it run backwards.
 */
#include "game/effects/cartrye.h"

#include "engine/core/Register.h"
#include "game/effects/EffectHelpers.h"

namespace game {

void cartrye::start() { turnTo(*gameObject(), "X", -1080, 300, eng::LoopType::loop, false); }

ENG_COMPONENT(cartrye, eng::Behaviour) {}

}  // namespace game
