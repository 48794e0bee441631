#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Shakes the cannon camera it sits on while a shot is being fired, more slowly than the ship's.
class cannaeffect : public eng::Behaviour {
public:
    void update() override;
    // Clears the shot flag.
    void wait();
};

}  // namespace game
