#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Adds 2 degrees to its local z angle every frame, whatever the frame time (it turns even while the game is paused).
class rotate : public eng::Behaviour {
public:
    void update() override;
};

}  // namespace game
