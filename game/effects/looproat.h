#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Spins about its local x axis for ever; its swing between x -20 and -70 runs only when something calls startMoving.
class looproat : public eng::Behaviour {
public:
    void start() override;
    void startMoving();
    void moveDown();
};

}  // namespace game
