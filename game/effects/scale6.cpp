/*
 * Makes one pulse request at start; index 6 is the seventh column, counting from 0.
 */
#include "game/effects/scale6.h"

#include "engine/core/Register.h"
#include "game/effects/Pulses.h"

namespace game {

void scale6::start() { startLevelPulse(*gameObject(), 6); }

ENG_COMPONENT(scale6, eng::Behaviour) {}

}  // namespace game
