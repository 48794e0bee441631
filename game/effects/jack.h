#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// A jack going up to local height -0.5 and down again for ever; it goes a little lower in level 3.
class jack : public eng::Behaviour {
public:
    void start() override;
    void startMoving();
    void moveDown();
};

}  // namespace game
