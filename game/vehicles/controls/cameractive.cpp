/*
 * Drives the view cycle from a table: vehicle index and state `i` select a step, which names the
 * objects to switch and the next state.
 */
#include "game/vehicles/controls/cameractive.h"

#include "engine/core/Register.h"
#include "engine/packages/vehicles/CarCamera.h"
#include "game/state/SceneRefs.h"
#include "game/vehicles/VehicleHelpers.h"
#include "game/vehicles/controls/ControlTables.h"

namespace game {

void cameractive::camer() {
    const int vehicle = currentVehicleIndex();
    // `i` is an exposed field, so its range is checked before it indexes the table.
    if (vehicle < 0 || i < 0 || i > 2) return;
    const CamStep& s = kCamSteps[static_cast<std::size_t>(vehicle)][static_cast<std::size_t>(i)];
    if (s.changeView)
        if (auto* follow = world().findObjectOfType<eng::CarCamera>()) follow->changeView();
    // A negative entry means no object to switch.
    if (s.off >= 0) setActive(cam[s.off], false);
    if (s.on >= 0) setActive(cam[s.on], true);
    i = s.next;
}

ENG_COMPONENT(cameractive, eng::Behaviour) {
    c.field("cam", &cameractive::cam);
    c.field("i", &cameractive::i);
    c.op("camer", &cameractive::camer);
}

}  // namespace game
