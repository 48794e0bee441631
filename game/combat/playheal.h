#pragma once
// On each enemy car in armed car combat: the player's bullets, missiles and
// rams cost this car health, its own rams cost the player health, and the car
// is killed when its bar is found empty.
#include "engine/core/Behaviour.h"

namespace game {

class playheal : public eng::Behaviour {
public:
    void onCollisionEnter(const eng::Collision& collision) override;
};

}  // namespace game
