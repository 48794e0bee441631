/*
 * Hands the whole motion to a single looping tween at start and keeps no state.
 */
#include "game/effects/move12.h"

#include "engine/core/Register.h"
#include "game/effects/EffectHelpers.h"

namespace game {

void move12::start() { bobTo(*gameObject(), 30, 6, eng::LoopType::loop); }

ENG_COMPONENT(move12, eng::Behaviour) {}

}  // namespace game
