#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// On the walking player: its mission triggers. "AtmOn" brings up the cash
// machine screen; "MissionCollider" offers the sit button, whose `Sit` puts
// the player into the level's vehicle.
//   controls 0, 1: hidden by both; 7: shown by both; 8: shown by "AtmOn",
//   released by `Sit`; 9 to 11: hidden by "AtmOn"; 2 to 6, 12, 13: switched by `Sit`.
//   points: per-level marker pairs switched by `Sit`.
class controlswitch : public eng::Behaviour {
public:
    eng::RefList<eng::GameObject> controls;
    eng::RefList<eng::GameObject> points;
    eng::Ref<eng::GameObject> cam;     // the walking camera
    eng::Ref<eng::GameObject> cam1;    // the vehicle camera
    eng::Ref<eng::GameObject> sitbtn;  // the sit button

    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerExit(eng::Collider& other) override;

    void Sit();
};

}  // namespace game
