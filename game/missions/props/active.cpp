/*
 * Deactivates the entering object instead of destroying it, so it can be switched on again later.
 */
#include "game/missions/props/active.h"

#include "engine/core/Register.h"
#include "engine/physics/Collider.h"

namespace game {

void active::onTriggerEnter(eng::Collider& other) {
    if (other.compareTag("belmo")) other.gameObject()->setActive(false);
}

ENG_COMPONENT(active, eng::Behaviour) {}

}  // namespace game
