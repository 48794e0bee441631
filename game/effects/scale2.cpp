/*
 * Makes one pulse request at start; index 2 is the third column, counting from 0.
 */
#include "game/effects/scale2.h"

#include "engine/core/Register.h"
#include "game/effects/Pulses.h"

namespace game {

void scale2::start() { startLevelPulse(*gameObject(), 2); }

ENG_COMPONENT(scale2, eng::Behaviour) {}

}  // namespace game
