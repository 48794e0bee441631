#pragma once
// Carried by scene objects of the ice-cream ride; it has no behaviour of its own.
#include "engine/core/Behaviour.h"

namespace game {

class CapsuleManController : public eng::Behaviour {};

}  // namespace game
