/*
 * Starts one scale pulse at start; the helper carries the motion from there, with no update here.
 */
#include "game/effects/ScaleBtnEffect.h"

#include "engine/core/Register.h"
#include "game/effects/Pulses.h"

namespace game {

void ScaleBtnEffect::start() { scalePulse(*gameObject(), eng::Vec3(1.05f), 0.5f, eng::EaseType::easeInOutCubic); }

ENG_COMPONENT(ScaleBtnEffect, eng::Behaviour) {}

}  // namespace game
