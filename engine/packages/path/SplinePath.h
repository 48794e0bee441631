#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {

// When a mover reaches waypoint `waypoint`, the operation `op` is called on
// every component of `target` that has it.
struct WaypointEvent {
    int waypoint = 0;
    Ref<GameObject> target;
    std::string op;
};

// A route for path movers: the waypoints in order, and the events at them.
class SplinePath : public Component {
public:
    // Scene objects marking the route; used when given.
    RefList<GameObject> waypoints;
    // Otherwise positions in this object's own space.
    std::vector<Vec3> points;
    // Runs on from the last waypoint back to the first.
    bool closed = false;
    std::vector<WaypointEvent> events;

    // Where the waypoints are now, in world space. Empty waypoint handles are skipped.
    std::vector<Vec3> worldPoints() const;
};

// Scene form: { "waypoint": 2, "target": "Map/Boat", "op": "five" }
template <>
struct FieldIO<WaypointEvent> {
    static void read(WaypointEvent& m, const nlohmann::json& v, FieldContext& ctx);
    static void remap(WaypointEvent& m, const RemapTable& t) { FieldIO<Ref<GameObject>>::remap(m.target, t); }
};

}  // namespace eng
