#pragma once
// Carried by some scenes; it does nothing of its own.
#include "engine/core/Behaviour.h"

namespace game {

class gyroscopiclevelcomplete : public eng::Behaviour {};

}  // namespace game
