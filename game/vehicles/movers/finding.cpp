/*
 * Gives the agent the target's current position every frame, so a moving target is followed;
 * lacking either, it does nothing.
 */
#include "game/vehicles/movers/finding.h"

#include "engine/core/Register.h"
#include "engine/core/Transform.h"
#include "engine/packages/nav/NavAgent.h"

namespace game {

void finding::start() { agent = getComponent<eng::NavAgent>(); }

void finding::update() {
    if (agent && target) agent->setDestination(target->position());
}

ENG_COMPONENT(finding, eng::Behaviour) { c.field("target", &finding::target); }

}  // namespace game
