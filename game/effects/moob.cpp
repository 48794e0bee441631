/*
 * One looping tween set up at start does all the movement, with no per-frame code.
 */
#include "game/effects/moob.h"

#include "engine/core/Register.h"
#include "game/effects/EffectHelpers.h"

namespace game {

void moob::start() { bobTo(*gameObject(), 4.3f, 0.25f, eng::LoopType::loop); }

ENG_COMPONENT(moob, eng::Behaviour) {}

}  // namespace game
