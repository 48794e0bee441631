/*
 * Starts one looping tween to world x -1080 at speed 35, once, in start().
 */
#include "game/effects/MOVETRYE.h"

#include "engine/core/Register.h"
#include "game/effects/EffectHelpers.h"

namespace game {

void MOVETRYE::start() { turnTo(*gameObject(), "X", -1080, 35, eng::LoopType::loop, false); }

ENG_COMPONENT(MOVETRYE, eng::Behaviour) {}

}  // namespace game
