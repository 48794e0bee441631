/*
 * Registers a component without adding any fields or operations to it.
 */
#include "game/levelflow/gyroscopiclevelcomplete.h"

#include "engine/core/Register.h"

namespace game {

ENG_COMPONENT(gyroscopiclevelcomplete, eng::Behaviour) {}

}  // namespace game
