/*
 * Registers the component without fields or operations, so scenes can carry it.
 */
#include "game/vehicles/movers/CapsuleManController.h"

#include "engine/core/Register.h"

namespace game {

ENG_COMPONENT(CapsuleManController, eng::Behaviour) {}

}  // namespace game
