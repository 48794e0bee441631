#pragma once
// On the player's vehicle: running over a pedestrian loses the level, reaching
// the finish wins it, and a scene event can end it in a fire.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class gameover : public eng::Behaviour {
public:
    eng::RefList<eng::GameObject> controls;  // 0 to 7 hidden on a pedestrian hit, all at the finish
    eng::Ref<eng::GameObject> Map;

    void onTriggerEnter(eng::Collider& other) override;
    void offcontrols();
    void wait();
    void fire();

private:
    void pedestrianHit(eng::Collider& pedestrian);
    void finish();
};

}  // namespace game
