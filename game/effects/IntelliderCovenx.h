#pragma once
#include "game/effects/IntelliderCircle.h"

namespace game {

// The convex shape's collider: it faces the light exactly as the circle's does.
class IntelliderCovenx : public IntelliderCircle {};

}  // namespace game
