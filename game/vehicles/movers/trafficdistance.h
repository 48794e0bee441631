#pragma once
// On a traffic car that follows its own path: it waits while the player is
// close and drives on once the player has left.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class trafficdistance : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> player;  // the object to keep away from
    float zDist = 0.0f;                 // the distance measured last

    void update() override;
};

}  // namespace game
