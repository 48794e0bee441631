/*
 * Makes one pulse request at start; index 4 is the fifth column, counting from 0.
 */
#include "game/effects/scale4.h"

#include "engine/core/Register.h"
#include "game/effects/Pulses.h"

namespace game {

void scale4::start() { startLevelPulse(*gameObject(), 4); }

ENG_COMPONENT(scale4, eng::Behaviour) {}

}  // namespace game
