/*
 * Registers the class of constants as a component with no scene fields or operations.
 */
#include "game/frontend/AppConstants.h"

#include "engine/core/Register.h"

namespace game {

ENG_COMPONENT(AppConstants, eng::Component) {}

}  // namespace game
