/*
 * Requests the looping drive of "Model_Truck" each frame, with target 208 and 90 seconds.
 */
#include "game/effects/CYCLEMOVE.h"

#include "engine/core/Register.h"
#include "game/effects/EffectHelpers.h"

namespace game {

void CYCLEMOVE::update() { driveByName(world(), "Model_Truck", 208, 90); }

ENG_COMPONENT(CYCLEMOVE, eng::Behaviour) {}

}  // namespace game
