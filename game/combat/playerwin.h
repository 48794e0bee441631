#pragma once
// On the player's car in armed car combat: wins the level at the kill target,
// loses it (leaving a burning wreck) when the player's bar is empty, and
// clears the kill latches two seconds after they are set.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class playerwin : public eng::Behaviour {
public:
    eng::RefList<eng::GameObject> controls;  // 0 to 4 groups hidden, 5 to 8 objects switched off
    bool check = false;   // the outcome is decided
    bool check1 = false;  // a clear of `enemy1` is pending
    bool check2 = false;
    bool check3 = false;
    bool check4 = false;

    void awake() override;
    void update() override;

    void controlsoff();
    void controlsover();
    void wait();
    void wait1();
    void wait5();
    void wait2();
    void wait3();
    void wait4();

private:
    void scheduleLatchClears();
    void wreckPlayer();
};

}  // namespace game
