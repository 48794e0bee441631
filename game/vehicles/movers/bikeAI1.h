#pragma once
// An AI rider that follows the store's waypoints, turning at each by the
// waypoint's tag, and recovers from being stuck by turning aside and then by
// re-aiming at its waypoint again and again.
#include "game/vehicles/movers/AiRider.h"

namespace game {

class bikeAI1 : public AiRider {
public:
    int flag_vold = 0;  // stuck events so far

    void start() override;
    void update() override;

    // The tuning from the store, 0.1 s after the rider comes out.
    void gettuning();
    void straight();
    void straight2();
    void straight3();
    void dont_change_my_rot();

private:
    void stuckTest();
    void waypointTest();
};

}  // namespace game
