#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// The two mode buttons of the ship levels: `toop1` hands the player the
// cannon, `ship1` the ship again.
class controlshift : public eng::Behaviour {
public:
    // Scene data.
    eng::Ref<eng::GameObject> truck;        // the ship, with a rigid body
    eng::Ref<eng::GameObject> boat;         // carries the boat effect
    eng::Ref<eng::GameObject> boatsaver;    // shown in ship mode only
    eng::Ref<eng::GameObject> top1;         // shown in ship mode only
    eng::Ref<eng::GameObject> too2;         // the cannon
    eng::Ref<eng::GameObject> canopoint;    // where the cannon stands in cannon mode
    eng::Ref<eng::GameObject> camer;        // the ship camera
    eng::Ref<eng::GameObject> cam;          // ship-mode camera
    eng::Ref<eng::GameObject> cam1;         // cannon-mode camera
    eng::Ref<eng::GameObject> toopcontrol;  // the cannon control group
    eng::Ref<eng::GameObject> shipbtn;
    eng::Ref<eng::GameObject> toopbtn;
    eng::RefList<eng::GameObject> truckcontrol;  // 0 to 3: the ship control groups; 3 carries the throttle slider

    // The cannon's freeze of the ship is on (set by `toop1`, let go by `ship1`).
    bool cannonFreeze = false;

    void toop1();
    void ship1();
};

}  // namespace game
