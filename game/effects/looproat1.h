#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Slides to local height 4 again and again; its swing between x -100 and -160 runs only when something calls
// startMoving.
class looproat1 : public eng::Behaviour {
public:
    void start() override;
    void startMoving();
    void moveDown();
};

}  // namespace game
