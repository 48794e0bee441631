#pragma once
// The race's waypoint store: the waypoints in race order and the riders'
// tuning, shared with every AI rider through class-wide values once the store
// is first active.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class AIpts : public eng::Behaviour {
public:
    // Editor values.
    eng::RefList<eng::GameObject> AI_points_give;  // each with a position, a yaw and a tag
    float turnPoints_offset = 7.0f;
    float time_to_recover_MIN = 0.0f;
    float time_to_recover_MAX = 0.0f;
    float distanceFindFromPoint = 0.0f;

    // Shared with the riders; empty and zero until a store is first active.
    static eng::RefList<eng::GameObject> AI_points;
    static int size;
    static float static_turnPoints_offset;
    static float static_time_to_recover_MIN;
    static float static_time_to_recover_MAX;
    static float staticDistanceFindFromPoint;
    // Back to the empty, zero values (tests only).
    static void ResetForTests();

    void start() override;
};

}  // namespace game
