/*
 * Starts one looping tween to local z 1080 at speed 5; nothing runs per frame here.
 */
#include "game/effects/LoopRotate.h"

#include "engine/core/Register.h"
#include "game/effects/EffectHelpers.h"

namespace game {

void LoopRotate::start() { turnTo(*gameObject(), "z", 1080, 5, eng::LoopType::loop, true); }

ENG_COMPONENT(LoopRotate, eng::Behaviour) {}

}  // namespace game
