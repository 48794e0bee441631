/*
 * A target of 10800 degrees is thirty whole turns, so a loop from angle 0 ends facing as it began.
 */
#include "game/effects/xxroatation.h"

#include "engine/core/Register.h"
#include "game/effects/EffectHelpers.h"

namespace game {

void xxroatation::start() { turnTo(*gameObject(), "x", 10800, 150, eng::LoopType::loop, true); }

ENG_COMPONENT(xxroatation, eng::Behaviour) {}

}  // namespace game
