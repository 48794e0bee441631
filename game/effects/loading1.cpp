/*
 * Registers the component and gives it no fields or operations.
 */
#include "game/effects/loading1.h"

#include "engine/core/Register.h"

namespace game {

ENG_COMPONENT(loading1, eng::Behaviour) {}

}  // namespace game
