#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Spins about its local x axis at 180 degrees a second of game time.
class TyreRotation : public eng::Behaviour {
public:
    void update() override;
};

}  // namespace game
