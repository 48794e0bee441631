/*
 * Overwrites the camera's local position with one fixed offset, so repeated entries give the same
 * place; other tags are ignored.
 */
#include "game/vehicles/controls/change.h"

#include "engine/core/Register.h"
#include "engine/physics/Collider.h"

namespace game {

void change::onTriggerEnter(eng::Collider& other) {
    if (!other.compareTag("change") || !cam1) return;
    cam1->transform().setLocalPosition({0.0f, 2.25f, -5.25f});
}

ENG_COMPONENT(change, eng::Behaviour) { c.field("cam1", &change::cam1); }

}  // namespace game
