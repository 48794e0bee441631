/*
 * Registers an empty component with no fields or operations.
 */
#include "game/missions/props/terrainGameOver.h"

#include "engine/core/Register.h"

namespace game {

ENG_COMPONENT(terrainGameOver, eng::Behaviour) {}

}  // namespace game
