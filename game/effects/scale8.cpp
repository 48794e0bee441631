/*
 * Makes one pulse request at start; index 8 is the ninth column, counting from 0.
 */
#include "game/effects/scale8.h"

#include "engine/core/Register.h"
#include "game/effects/Pulses.h"

namespace game {

void scale8::start() { startLevelPulse(*gameObject(), 8); }

ENG_COMPONENT(scale8, eng::Behaviour) {}

}  // namespace game
