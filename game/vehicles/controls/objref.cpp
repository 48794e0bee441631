#include "game/vehicles/controls/objref.h"

#include "engine/core/Register.h"
#include "engine/ui/sprites/SpriteButton.h"
#include "game/vehicles/VehicleHelpers.h"

namespace game {

void objref::start() {
    if (currentVehicleIndex() < 0) return;  // the scene's own target stays
    if (auto* button = getComponent<eng::SpriteButton>()) button->targetObject = currentVehicle(players);
}

ENG_COMPONENT(objref, eng::Behaviour) { c.field("players", &objref::players); }

}  // namespace game
