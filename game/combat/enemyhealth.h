#pragma once
// On the player's car in the ramming arena: every time an arena enemy runs
// into the car's trigger its bar drops, a badly hurt enemy catches fire, an
// emptied one is held and then taken away, and once the level's kills are
// reached the win point's exit runs.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
}

namespace game {

class enemyhealth : public eng::Behaviour {
public:
    eng::RefList<eng::Image> barfilling;  // by arena slot
    eng::RefList<eng::GameObject> fire;   // by arena slot
    eng::RefList<eng::GameObject> cars;   // entry s - 1 is the car of slot s
    eng::Ref<eng::GameObject> winpoint;   // carries moveup
    float carspeed = 0.0f;                // set in the scene; above 40 rams harder
    // Show the fire of enemy 1 to 5 on the next frame.
    bool ok = false, ok1 = false, ok2 = false, ok3 = false, ok4 = false;
    // Enemy 1 to 5 has been destroyed.
    bool check = false, check1 = false, check2 = false, check3 = false, check4 = false;

    void start() override;
    void update() override;
    void onTriggerEnter(eng::Collider& other) override;

    // Removal of destroyed enemy 1 to 5.
    void wait();
    void wait1();
    void wait2();
    void wait3();
    void wait4();

private:
    bool& fireFlag(int k);
    bool& destroyed(int k);
    void ram(int k);
    void remove(int k);
    void exit();
};

}  // namespace game
