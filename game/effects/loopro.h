#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Goes up to local height 12.75 and down to 9.12 for ever, resting 2 seconds before each rise.
class loopro : public eng::Behaviour {
public:
    void start() override;
    void startMoving();
    void moveDown();
};

}  // namespace game
