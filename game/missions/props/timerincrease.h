#pragma once
// On the player's vehicle: time pickups add the level's bonus (drawn once per
// level) to the countdown and come back 20 s later.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class timerincrease : public eng::Behaviour {
public:
    int a = 0;                             // bonus index: 10, 12 or 15 s
    int i = 0;                             // which pickup comes back: 1 "t1", 2 "t2", 3 any other
    eng::RefList<eng::GameObject> timers;  // the three pickups
    eng::Ref<eng::GameObject> sound;

    void awake() override;
    void onTriggerEnter(eng::Collider& other) override;
    void wait();
};

}  // namespace game
