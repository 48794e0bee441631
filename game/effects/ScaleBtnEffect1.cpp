/*
 * Starts a single scale pulse with an exponential ease; nothing in this class runs per frame.
 */
#include "game/effects/ScaleBtnEffect1.h"

#include "engine/core/Register.h"
#include "game/effects/Pulses.h"

namespace game {

void ScaleBtnEffect1::start() { scalePulse(*gameObject(), eng::Vec3(1.1f), 1.5f, eng::EaseType::easeInOutExpo); }

ENG_COMPONENT(ScaleBtnEffect1, eng::Behaviour) {}

}  // namespace game
