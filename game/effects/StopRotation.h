#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Spins about its local y axis at 180 degrees a second of game time.
class StopRotation : public eng::Behaviour {
public:
    void update() override;
};

}  // namespace game
