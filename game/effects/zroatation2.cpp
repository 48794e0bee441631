/*
 * The -1080 degrees are three whole backward turns, so a loop from angle 0 restarts in the same
 * pose.
 */
#include "game/effects/zroatation2.h"

#include "engine/core/Register.h"
#include "game/effects/EffectHelpers.h"

namespace game {

void zroatation2::start() { turnTo(*gameObject(), "z", -1080, 50, eng::LoopType::loop, true); }

ENG_COMPONENT(zroatation2, eng::Behaviour) {}

}  // namespace game
