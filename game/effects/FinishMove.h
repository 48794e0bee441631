#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Sweeps between local x -3.5 and 3.5, two seconds each way, without rest.
class FinishMove : public eng::Behaviour {
public:
    void start() override;
    void MoveLeft();
    void MoveRight();
};

}  // namespace game
