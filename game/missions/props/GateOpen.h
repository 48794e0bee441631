#pragma once
// On the player's vehicle: opens the barriers of the zones it drives into and
// sets the driving camera's far clip distance at the stops.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class GateOpen : public eng::Behaviour {
public:
    // [0] sliding barrier, [1] pickup-zone barrier, [2] drop-zone barrier,
    // [3] the object whose camera gets the far clip distance.
    eng::RefList<eng::GameObject> gateobj;

    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerStay(eng::Collider& other) override;
    void onTriggerExit(eng::Collider& other) override;
};

}  // namespace game
