/*
 * Starts one ping-pong height tween, then adds a time-driven wobble to the same transform on each
 * frame.
 */
#include "game/effects/moneybox.h"

#include "engine/core/Register.h"
#include "game/effects/EffectHelpers.h"

namespace game {

void moneybox::start() { bobTo(*gameObject(), -0.505f, 0.05f, eng::LoopType::pingPong); }

void moneybox::update() { wobble(*transform(), 5, time().time()); }

ENG_COMPONENT(moneybox, eng::Behaviour) {}

}  // namespace game
