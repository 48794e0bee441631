/*
 * Three whole turns make up the 1080 degrees, so a loop from angle 0 ends facing as it began.
 */
#include "game/effects/zroatation3.h"

#include "engine/core/Register.h"
#include "game/effects/EffectHelpers.h"

namespace game {

void zroatation3::start() { turnTo(*gameObject(), "z", 1080, 50, eng::LoopType::loop, true); }

ENG_COMPONENT(zroatation3, eng::Behaviour) {}

}  // namespace game
