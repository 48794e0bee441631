#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Drives the scene's "Model_Truck" along its local z axis without end, asking for the move every frame.
class CYCLEMOVE : public eng::Behaviour {
public:
    void update() override;
};

}  // namespace game
