#pragma once
// On the player's vehicle: a collision with a traffic car loses the level.
#include "engine/core/Behaviour.h"

namespace game {

class gameoverTrigger : public eng::Behaviour {
public:
    void onCollisionEnter(const eng::Collision& collision) override;
};

}  // namespace game
