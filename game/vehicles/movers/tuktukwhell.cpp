/*
 * Registers the component without any fields or operations.
 */
#include "game/vehicles/movers/tuktukwhell.h"

#include "engine/core/Register.h"

namespace game {

ENG_COMPONENT(tuktukwhell, eng::Behaviour) {}

}  // namespace game
