#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace game {

// Drifts along its own x and y axes at `speed` times `direction` units a second of game time.
class ScrollScript : public eng::Behaviour {
public:
    eng::Vec2 speed{3, 0};
    eng::Vec2 direction{-1, 0};

    void update() override;
};

}  // namespace game
