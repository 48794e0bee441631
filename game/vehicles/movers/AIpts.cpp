/*
 * Copies a store's editor values into class-wide statics when it starts, so riders read them
 * without a reference to the store. The copy is made once per store, and a store that starts later
 * replaces every value.
 */
#include "game/vehicles/movers/AIpts.h"

#include "engine/core/Register.h"

namespace game {

eng::RefList<eng::GameObject> AIpts::AI_points;
int AIpts::size = 0;
float AIpts::static_turnPoints_offset = 0.0f;
float AIpts::static_time_to_recover_MIN = 0.0f;
float AIpts::static_time_to_recover_MAX = 0.0f;
float AIpts::staticDistanceFindFromPoint = 0.0f;

// Statics outlive any one component, so a test would otherwise see the previous test's waypoints.
void AIpts::ResetForTests() {
    AI_points.clear();
    size = 0;
    static_turnPoints_offset = 0.0f;
    static_time_to_recover_MIN = 0.0f;
    static_time_to_recover_MAX = 0.0f;
    staticDistanceFindFromPoint = 0.0f;
}

void AIpts::start() {
    AI_points = AI_points_give;
    // Index wrapping relies on `size` matching the list, so both are set together.
    size = AI_points.size();
    static_turnPoints_offset = turnPoints_offset;
    static_time_to_recover_MIN = time_to_recover_MIN;
    static_time_to_recover_MAX = time_to_recover_MAX;
    staticDistanceFindFromPoint = distanceFindFromPoint;
}

ENG_COMPONENT(AIpts, eng::Behaviour) {
    c.field("AI_points_give", &AIpts::AI_points_give);
    c.field("turnPoints_offset", &AIpts::turnPoints_offset);
    c.field("time_to_recover_MIN", &AIpts::time_to_recover_MIN);
    c.field("time_to_recover_MAX", &AIpts::time_to_recover_MAX);
    c.field("distanceFindFromPoint", &AIpts::distanceFindFromPoint);
}

}  // namespace game
