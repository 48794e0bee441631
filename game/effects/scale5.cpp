/*
 * Makes one pulse request at start; index 5 is the sixth column, counting from 0.
 */
#include "game/effects/scale5.h"

#include "engine/core/Register.h"
#include "game/effects/Pulses.h"

namespace game {

void scale5::start() { startLevelPulse(*gameObject(), 5); }

ENG_COMPONENT(scale5, eng::Behaviour) {}

}  // namespace game
