#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// On the target of a boat approach: once the player's vessel comes within the
// level's distance, both vessels stop, the level is won with 5 s added, a fade
// hands the ship's part to the hub and the level-end guard follows.
class echeckingdistanc : public eng::Behaviour {
public:
    // Scene data.
    eng::Ref<eng::GameObject> player;     // the player's vessel, with a rigid body
    eng::RefList<eng::GameObject> ship;   // 0: a second vessel frozen with it
    eng::Ref<eng::GameObject> fadeImg;

    // Run-time state.
    float zDist = 0.0f;  // the distance measured in the last frame
    bool check = false;  // arrived
    float tranparancy = 0.0f;
    float tranparancy1 = 1.0f;

    void awake() override;
    void update() override;

    void fadeOut();
    void wait();
};

}  // namespace game
