/*
 * Requests the drive of Car_6 every frame by name and keeps no reference between frames.
 */
#include "game/effects/carsmove1.h"

#include "engine/core/Register.h"
#include "game/effects/EffectHelpers.h"

namespace game {

void carsmove1::update() { driveByName(world(), "Car_6", 460.5f, 15); }

ENG_COMPONENT(carsmove1, eng::Behaviour) {}

}  // namespace game
