/*
 * Looks up the agent on car every frame and sends it to truck's current position, skipping the
 * frame if anything is missing.
 */
#include "game/vehicles/movers/followcar.h"

#include "engine/core/Register.h"
#include "engine/core/Transform.h"
#include "engine/packages/nav/NavAgent.h"

namespace game {

void followcar::update() {
    if (!truck || !car) return;
    if (auto* agent = car->getComponent<eng::NavAgent>()) agent->setDestination(truck->transform().position());
}

ENG_COMPONENT(followcar, eng::Behaviour) {
    c.field("truck", &followcar::truck);
    c.field("car", &followcar::car);
}

}  // namespace game
