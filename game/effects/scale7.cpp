/*
 * Makes one pulse request at start; index 7 is the eighth column, counting from 0.
 */
#include "game/effects/scale7.h"

#include "engine/core/Register.h"
#include "game/effects/Pulses.h"

namespace game {

void scale7::start() { startLevelPulse(*gameObject(), 7); }

ENG_COMPONENT(scale7, eng::Behaviour) {}

}  // namespace game
