#pragma once
// An AI rider that follows the store's waypoints, steering at each by how far
// its heading is off the waypoint's, and recovers from being stuck by turning
// aside a quarter turn.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class BikeController;
}

namespace game {

class bikeAIv2 : public eng::Behaviour {
public:
    eng::Ref<eng::BikeController> bikeControl;
    int index = 0;
    float turnPoints_offset = 7.0f;
    float time_to_recover_MIN = 0.0f;
    float time_to_recover_MAX = 0.0f;
    float distanceFindFromPoint = 25.0f;
    float distance = 0.0f;
    int count = 0;
    bool check_direction = false;  // turning at a waypoint
    eng::Vec3 vold{0, 0, 0};
    eng::Vec3 vnew{0, 0, 0};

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
