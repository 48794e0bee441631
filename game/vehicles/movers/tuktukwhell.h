#pragma once
// Carried by the tuk-tuk's wheels; it has no behaviour of its own.
#include "engine/core/Behaviour.h"

namespace game {

class tuktukwhell : public eng::Behaviour {};

}  // namespace game
