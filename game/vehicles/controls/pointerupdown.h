#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// A hold button for the shared hold flag `up`: pressed sets it, released
// clears it (the bus steering, the forklift and the excavator read it).
class pointerupdown : public eng::Behaviour {
public:
    void down();
    void up();
};

}  // namespace game
