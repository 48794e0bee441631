#pragma once
// On each enemy car in armed car combat: a car that falls onto the road is
// taken out of play (its wreck burns a while) without counting as a kill.
#include "engine/core/Behaviour.h"

namespace game {

class aicount : public eng::Behaviour {
public:
    bool check = false;  // it has touched the road

    void awake() override;
    void onTriggerEnter(eng::Collider& other) override;
    void addobj1();
};

}  // namespace game
