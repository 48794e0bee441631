#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Carried by the scenes; it does nothing.
class CamsHandler : public eng::Behaviour {};

}  // namespace game
