/*
 * Gives the route's waypoints in world space and reads its events from scene data, naming the key
 * at which a read failed.
 */
#include "engine/packages/path/SplinePath.h"

#include "engine/core/Register.h"

namespace eng {

std::vector<Vec3> SplinePath::worldPoints() const {
    std::vector<Vec3> out;
    // A list holding nothing but empty handles still counts as given: the result is then empty and
    // points is not used.
    if (!waypoints.empty()) {
        for (const Ref<GameObject>& w : waypoints)
            if (GameObject* g = w.get()) out.push_back(g->transform().position());
        return out;
    }
    out.reserve(points.size());
    for (const Vec3& p : points) out.push_back(transform()->transformPoint(p));
    return out;
}

void FieldIO<WaypointEvent>::read(WaypointEvent& m, const nlohmann::json& v, FieldContext& ctx) {
    if (!v.is_object()) throw FieldError("expected a waypoint event object, found " + jsonTypeName(v));
    // Filled aside and moved into m at the end, so a failed read leaves m as it was.
    WaypointEvent e;
    for (auto& [k, x] : v.items()) {
        try {
            if (k == "waypoint") FieldIO<int>::read(e.waypoint, x, ctx);
            else if (k == "target") FieldIO<Ref<GameObject>>::read(e.target, x, ctx);
            else if (k == "op") FieldIO<std::string>::read(e.op, x, ctx);
            else throw FieldError("unknown key");
        } catch (const FieldError& err) {
            // Adds the key to the error's path on its way out.
            throw err.within("." + k);
        }
    }
    m = std::move(e);
}

}  // namespace eng

ENG_COMPONENT_NAMED(eng::SplinePath, eng::Component, "SplinePath") {
    c.field("waypoints", &eng::SplinePath::waypoints);
    c.field("points", &eng::SplinePath::points);
    c.field("closed", &eng::SplinePath::closed);
    c.field("events", &eng::SplinePath::events);
}
