#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// On a jet-ski ramp: the jet ski that runs up it rolls over in the air, the
// tiled floor ahead opens under it and closes again once it is back up, and
// the dome follows it down.
class jet_ski_stunt_1 : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> jetski;  // "JETSKI"
    bool b_coll_on = false;   // the roll has started
    bool b_coll_on2 = false;  // the jet ski has come down below the floor height

    void awake() override;
    void update() override;
    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerExit(eng::Collider& other) override;

    void ROTX();
    void RESUME_TIME();
    void cam_fo0();

private:
    // "JETSKI" is often switched on after the ramp, so it is looked for until found.
    eng::GameObject* jetSki();
    void setTilesOpen(bool open);
    void setRampCamera(bool on);
};

}  // namespace game
