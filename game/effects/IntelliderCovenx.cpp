/*
 * Registers IntelliderCovenx with IntelliderCircle as its base, whose behaviour it inherits.
 */
#include "game/effects/IntelliderCovenx.h"

#include "engine/core/Register.h"

namespace game {

ENG_COMPONENT(IntelliderCovenx, IntelliderCircle) {}

}  // namespace game
