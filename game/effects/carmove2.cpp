/*
 * Asks for the drive of Car_7 by name every frame, so this object need not be the car.
 */
#include "game/effects/carmove2.h"

#include "engine/core/Register.h"
#include "game/effects/EffectHelpers.h"

namespace game {

void carmove2::update() { driveByName(world(), "Car_7", 210, 25); }

ENG_COMPONENT(carmove2, eng::Behaviour) {}

}  // namespace game
