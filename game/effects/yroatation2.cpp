/*
 * A target of 1080 degrees is three whole turns, so a loop from angle 0 ends facing as it began.
 */
#include "game/effects/yroatation2.h"

#include "engine/core/Register.h"
#include "game/effects/EffectHelpers.h"

namespace game {

void yroatation2::start() { turnTo(*gameObject(), "y", 1080, 100, eng::LoopType::loop, true); }

ENG_COMPONENT(yroatation2, eng::Behaviour) {}

}  // namespace game
