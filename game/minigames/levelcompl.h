#pragma once
// On the player's vehicle of a point level: parks it at each point's trigger
// ("Point") and arms the cargo drag, and freezes it at the final marker
// ("endingpoint"), where the countdown stops and the next screen comes up.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class levelcompl : public eng::Behaviour {
public:
    // 0-3 driving control groups (scaled to zero), 4-5 switched off on arrival,
    // 6 switched on at the final marker.
    eng::RefList<eng::GameObject> control;

    void onTriggerEnter(eng::Collider& other) override;

private:
    // What the arrival at a point and the final marker share.
    void freeze(eng::Collider& trigger);
    void arriveAtPoint(eng::Collider& trigger);
    void reachFinalMarker(eng::Collider& trigger);
};

}  // namespace game
