/*
 * Registers CamsHandler as a component with no fields or operations.
 */
#include "game/effects/CamsHandler.h"

#include "engine/core/Register.h"

namespace game {

ENG_COMPONENT(CamsHandler, eng::Behaviour) {}

}  // namespace game
