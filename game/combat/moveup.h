#pragma once
// On the ramming arena's win point: the intro (the `win` object rises under
// the cut-scene camera for 5 s, then the cars are let go) and the exit that
// the player's car calls once the level's kills are reached.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class moveup : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> camer;   // the cut-scene camera
    eng::Ref<eng::GameObject> win;     // moved for the intro and for the exit
    eng::Ref<eng::GameObject> arrow;   // shown at the exit of level 1
    eng::RefList<eng::GameObject> car; // 0: the player's car; s + 1: the enemy of slot s

    void start() override;

    void stop2();  // end of the intro
    void stop3();  // end of the exit
    void Down();   // the exit
};

}  // namespace game
