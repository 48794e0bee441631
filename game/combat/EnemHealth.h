#pragma once
// On the player's car in armed car combat: enemy rockets and rams cost the
// player health, the player's rams cost the enemy health, and an enemy found
// with an empty bar is killed.
#include "engine/core/Behaviour.h"

namespace game {

class EnemHealth : public eng::Behaviour {
public:
    void onCollisionEnter(const eng::Collision& collision) override;
};

}  // namespace game
