/*
 * Registers camfar as a component without fields or operations.
 */
#include "game/vehicles/cameras/camfar.h"

#include "engine/core/Register.h"

namespace game {

ENG_COMPONENT(camfar, eng::Behaviour) {}

}  // namespace game
