/*
 * Makes one pulse request at start; index 9 is the tenth column, counting from 0.
 */
#include "game/effects/scale9.h"

#include "engine/core/Register.h"
#include "game/effects/Pulses.h"

namespace game {

void scale9::start() { startLevelPulse(*gameObject(), 9); }

ENG_COMPONENT(scale9, eng::Behaviour) {}

}  // namespace game
