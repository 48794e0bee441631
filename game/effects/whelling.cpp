/*
 * A target of -1080 degrees is three whole turns, so a loop from angle 0 restarts without a
 * visible jump.
 */
#include "game/effects/whelling.h"

#include "engine/core/Register.h"
#include "game/effects/EffectHelpers.h"

namespace game {

void whelling::start() { turnTo(*gameObject(), "z", -1080, 500, eng::LoopType::loop, true); }

ENG_COMPONENT(whelling, eng::Behaviour) {}

}  // namespace game
