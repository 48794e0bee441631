#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Shakes the ship camera it sits on while a shot is being fired.
class cameffect : public eng::Behaviour {
public:
    void update() override;
    // Clears the shot flag.
    void wait();
};

}  // namespace game
