#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// A button's shadow switch for the light on its object: soft shadows when it has none, else none.
class misc_toogleshadows : public eng::Behaviour {
public:
    void Toggle();
};

}  // namespace game
