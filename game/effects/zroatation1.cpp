/*
 * Three whole turns make up the 1080 degrees, so a loop from angle 0 restarts without a visible
 * jump.
 */
#include "game/effects/zroatation1.h"

#include "engine/core/Register.h"
#include "game/effects/EffectHelpers.h"

namespace game {

void zroatation1::start() { turnTo(*gameObject(), "z", 1080, 200, eng::LoopType::loop, true); }

ENG_COMPONENT(zroatation1, eng::Behaviour) {}

}  // namespace game
