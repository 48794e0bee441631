#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// The forklift's cargo trigger. While anything stays in contact with it, the
// hold flags move the cargo through three stages: a tagged zone ("up", "down",
// "up1") met with `down` set fires its stage every time, and `up` alone fires
// the stages once each, in order. Each stage hands back to the vehicle's truck
// stages and lowers the fork.
class load : public eng::Behaviour {
public:
    // [0] hidden by stage 1; [1] shown by stages 1 and 3, hidden by stage 2;
    // [2] shown by stage 2; [3] hidden by stage 3.
    eng::RefList<eng::GameObject> loads;
    eng::Ref<eng::GameObject> up1;  // the fork
    bool check = false;   // stage 1 done
    bool check1 = false;  // stage 2 done
    bool check2 = false;  // stage 3 done

    void awake() override;
    void onTriggerStay(eng::Collider& other) override;
    void Unhide();
};

}  // namespace game
