/*
 * Registers the component and adds no fields or operations to it.
 */
#include "game/effects/direction.h"

#include "engine/core/Register.h"

namespace game {

ENG_COMPONENT(direction, eng::Behaviour) {}

}  // namespace game
