/*
 * Looks up the current vehicle at each press, so a vehicle change needs no rewiring; a negative
 * index, an empty entry or a missing audio source leaves it silent.
 */
#include "game/vehicles/controls/HornPLay.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Register.h"
#include "game/vehicles/VehicleHelpers.h"

namespace game {

void HornPLay::SoundPLay() {
    const int vehicle = currentVehicleIndex();
    if (vehicle < 0) return;
    eng::GameObject* horn = vehicles.at(vehicle == 1 ? 1 : 0);
    if (!horn) return;
    if (auto* source = horn->getComponent<eng::AudioSource>()) source->play();
}

ENG_COMPONENT(HornPLay, eng::Behaviour) {
    c.field("vehicles", &HornPLay::vehicles);
    c.op("SoundPLay", &HornPLay::SoundPLay);
}

}  // namespace game
