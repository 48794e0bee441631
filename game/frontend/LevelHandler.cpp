/*
 * Registers the component with no fields or operations of its own.
 */
#include "game/frontend/LevelHandler.h"

#include "engine/core/Register.h"

namespace game {

ENG_COMPONENT(LevelHandler, eng::Behaviour) {}

}  // namespace game
