#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Shows the main camera always the same face: takes the camera's world rotation every frame.
class BillBoard : public eng::Behaviour {
public:
    void update() override;
};

}  // namespace game
