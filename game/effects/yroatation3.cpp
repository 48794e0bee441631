/*
 * Its 1080 degrees make three whole turns, so a loop from angle 0 restarts in the same pose.
 */
#include "game/effects/yroatation3.h"

#include "engine/core/Register.h"
#include "game/effects/EffectHelpers.h"

namespace game {

void yroatation3::start() { turnTo(*gameObject(), "y", 1080, 25, eng::LoopType::loop, true); }

ENG_COMPONENT(yroatation3, eng::Behaviour) {}

}  // namespace game
