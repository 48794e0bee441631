/*
 * Records where an agent wants to go and leaves the walking to the world's NavMesh service.
 * Setting or stopping a destination only changes fields here; the service's next fixed step turns
 * them into a crowd request or a reset. Enabling and disabling the component joins and leaves that
 * service.
 */
#include "engine/packages/nav/NavAgent.h"

#include "engine/core/Register.h"
#include "engine/packages/nav/NavMesh.h"

namespace eng {

bool NavAgent::setDestination(const Vec3& p) {
    // The same spot again (a follower setting it every frame) plans nothing new.
    if (hasDestination_ && glm::length(p - destination_) < 1e-3f) return true;
    NavMesh& nav = world().service<NavMesh>();
    Vec3 onMesh;
    if (nav.ready() && !nav.nearestPoint(p, onMesh)) return false;
    destination_ = p;
    hasDestination_ = true;
    // Cleared so that NavMesh::sync hands the new target to the crowd.
    destinationSent_ = false;
    return true;
}

void NavAgent::stop() {
    hasDestination_ = false;
    destinationSent_ = false;
}

float NavAgent::remainingDistance() const {
    const NavMesh* nav = world().findService<NavMesh>();
    return nav ? nav->remainingDistance(*this) : 0.0f;
}

void NavAgent::onEnable() { world().service<NavMesh>().join(*this); }

void NavAgent::onDisable() {
    if (NavMesh* nav = world().findService<NavMesh>()) nav->leave(*this);
}

}  // namespace eng

ENG_COMPONENT_NAMED(eng::NavAgent, eng::Behaviour, "NavAgent") {
    c.field("speed", &eng::NavAgent::speed);
    c.field("acceleration", &eng::NavAgent::acceleration);
    c.field("radius", &eng::NavAgent::radius);
    c.field("height", &eng::NavAgent::height);
}
