#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// A jack going up and down for ever, its heights and rest chosen by the level at every step.
class jack1 : public eng::Behaviour {
public:
    void start() override;
    void startMoving();
    void moveDown();
};

}  // namespace game
