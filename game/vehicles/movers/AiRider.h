#pragma once
// What both AI riders carry: their bike, the waypoint they ride to, the tuning
// copied from the waypoint store and the positions their stuck test compares.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Register.h"

namespace eng {
class BikeController;
}

namespace game {

class AiRider : public eng::Behaviour {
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
};

// The scene fields both riders take.
template <class T>
void describeAiRiderFields(eng::ClassBuilder<T>& c) {
    c.field("index", &T::index);
    c.field("turnPoints_offset", &T::turnPoints_offset);
    c.field("time_to_recover_MIN", &T::time_to_recover_MIN);
    c.field("time_to_recover_MAX", &T::time_to_recover_MAX);
    c.field("distanceFindFromPoint", &T::distanceFindFromPoint);
}

}  // namespace game
