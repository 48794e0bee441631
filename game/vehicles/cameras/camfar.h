#pragma once
// Carried by far cameras of the scene; it has no behaviour of its own.
#include "engine/core/Behaviour.h"

namespace game {

class camfar : public eng::Behaviour {};

}  // namespace game
