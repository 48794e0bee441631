/*
 * A single elastic pulse request at start does all the work, with no per-frame code.
 */
#include "game/effects/timescale.h"

#include "engine/core/Register.h"
#include "game/effects/Pulses.h"

namespace game {

void timescale::start() { scalePulse(*gameObject(), eng::Vec3(2.9f), 1, eng::EaseType::easeOutElastic); }

ENG_COMPONENT(timescale, eng::Behaviour) {}

}  // namespace game
