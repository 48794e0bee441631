#pragma once
// The health of one target ship of the ship battle ("passangership1" and
// "passangership2"). The cannonball calls its operations on fixed objects:
// ship two's fire is lit through ship one's component, so the scene gives
// both components the same lists.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
}

namespace game {

class shiphealth : public eng::Behaviour {
public:
    eng::Ref<eng::Image> bar;                // this ship's health: above 0 afloat
    eng::Ref<eng::GameObject> playerbar;     // hidden by the lost battle
    eng::Ref<eng::GameObject> toop;          // the cannon controls, hidden by the lost battle
    eng::Ref<eng::GameObject> enemybar;      // the targets' bars, hidden at the win
    eng::RefList<eng::GameObject> controls;  // 0 to 3: the ship's control groups
    eng::Ref<eng::GameObject> one;           // ship one's body
    eng::Ref<eng::GameObject> two;           // ship two's body
    eng::RefList<eng::GameObject> arr;       // 0 goes with ship one, 1 with ship two
    eng::RefList<eng::GameObject> fires;     // 0 ship one's fire, 1 ship two's
    // This ship has been counted as sunk (and pushed and wrecked); later hits only
    // lose their cannonball.
    bool sunk = false;

    void damagehealth();
    void damagehealth1();
    void ok();
    void ok1();
    void ist();
    void second();
    void wait();
    void wait1();
    void gameover();

private:
    void winTest();
};

}  // namespace game
