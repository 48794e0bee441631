#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Drives the scene's "Car_6" along its local z axis without end, asking for the move every frame.
class carsmove1 : public eng::Behaviour {
public:
    void update() override;
};

}  // namespace game
