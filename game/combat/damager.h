#pragma once
// On a stunt vehicle with its rider: tagged bumps and zones cost a quarter of
// its bar each, a jump ramp throws it up and lowers the level's scenery, and
// an empty bar loses the level.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class damager : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> bar;    // the health bar (a clipped sprite)
    eng::Ref<eng::GameObject> man;    // the rider, hidden when a zone empties the bar
    eng::Ref<eng::GameObject> fire;   // shown when a zone empties the bar
    eng::Ref<eng::GameObject> bar1;   // hidden when the bar empties
    eng::Ref<eng::GameObject> line;   // lowered after a jump in every level but 10
    eng::Ref<eng::GameObject> line1;  // lowered after a jump in level 6
    eng::Ref<eng::GameObject> line2;  // moved after a jump in level 10
    eng::RefList<eng::GameObject> controls;  // 0 to 3: the control groups
    float barprogress = 1.0f;
    bool fir = false;   // show `fire` on the next frame
    bool jump = false;  // a jump began; its moves start on the next frame

    void start() override;
    void update() override;
    void onCollisionEnter(const eng::Collision& c) override;
    void onTriggerEnter(eng::Collider& other) override;

    void hidecontrols();
    void wait();
    void wait1();

private:
    void hit();
    void setAngularVelocity(float x, float y, float z);
};

}  // namespace game
