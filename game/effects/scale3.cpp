/*
 * Makes one pulse request at start; index 3 is the fourth column, counting from 0.
 */
#include "game/effects/scale3.h"

#include "engine/core/Register.h"
#include "game/effects/Pulses.h"

namespace game {

void scale3::start() { startLevelPulse(*gameObject(), 3); }

ENG_COMPONENT(scale3, eng::Behaviour) {}

}  // namespace game
