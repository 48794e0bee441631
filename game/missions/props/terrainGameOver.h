#pragma once
// Marks terrain in the scenes; it has no behaviour of its own.
#include "engine/core/Behaviour.h"

namespace game {

class terrainGameOver : public eng::Behaviour {};

}  // namespace game
