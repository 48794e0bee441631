#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// A placeholder the level scenes carry; it does nothing.
class LevelHandler : public eng::Behaviour {};

}  // namespace game
