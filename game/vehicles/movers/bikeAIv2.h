#pragma once
// An AI rider that follows the store's waypoints, steering at each by how far
// its heading is off the waypoint's, and recovers from being stuck by turning
// aside a quarter turn.
#include "game/vehicles/movers/AiRider.h"

namespace game {

class bikeAIv2 : public AiRider {
public:
    void start() override;
    void update() override;

    void straight();
    void straight2();
    void straight3();
    // The re-aim the other rider uses; nothing here starts it.
    void dont_change_my_rot();

private:
    void stuckTest();
    void waypointTest();
};

}  // namespace game
