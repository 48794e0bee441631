/*
 * Writes the stunt zones' time scale to the world's clock.
 */
#include "game/vehicles/stunts/StuntHelpers.h"

#include "engine/core/World.h"

namespace game::stunts {

void setTimeScale(eng::World& world, float scale) { world.time().setTimeScale(scale); }

}  // namespace game::stunts
