#include "game/vehicles/controls/objref.h"

#include "engine/core/Register.h"
#include "engine/ui/sprites/SpriteButton.h"
#include "game/vehicles/VehicleHelpers.h"

namespace game {

void objref::start() {
    // On foot, or with no vehicle in the list at that index, the scene's own target stays.
    const eng::Ref<eng::GameObject> vehicle = currentVehicle(players);
    if (!vehicle) return;
    if (auto* button = getComponent<eng::SpriteButton>()) button->targetObject = vehicle;
}

ENG_COMPONENT(objref, eng::Behaviour) { c.field("players", &objref::players); }

}  // namespace game
