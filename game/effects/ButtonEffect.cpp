/*
 * Rotates the object 5 degrees about z first, so the ping-pong tween to -5 at speed 45 swings from
 * that nudged angle.
 */
#include "game/effects/ButtonEffect.h"

#include "engine/core/Register.h"
#include "game/effects/EffectHelpers.h"

namespace game {

void ButtonEffect::start() {
    transform()->rotate({0, 0, 5});
    turnTo(*gameObject(), "z", -5, 45, eng::LoopType::pingPong, false);
}

ENG_COMPONENT(ButtonEffect, eng::Behaviour) {}

}  // namespace game
