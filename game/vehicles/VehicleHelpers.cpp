/*
 * Connects the shared control code and vehicle index to the car package and the vehicle lists.
 */
#include "game/vehicles/VehicleHelpers.h"

#include "engine/core/World.h"
#include "engine/packages/vehicles/CarSettings.h"
#include "game/state/GameManager.h"

namespace game {

// Both flags are written each time, so choosing buttons also clears a wheel or tilt setting left
// from before.
void setSteeringFlags(eng::World& world, Steering layout) {
    auto& s = world.service<eng::CarSettings>();
    s.steerWithWheel = layout == Steering::wheel;
    s.steerByTilt = layout == Steering::tilt;
}

void chooseSteering(eng::World& world, Steering layout) {
    GameManager::Instance().i = static_cast<int>(layout);
    setSteeringFlags(world, layout);
}

int currentVehicleIndex() {
    const int k = GameManager::Instance().carsno;
    return k >= 0 && k <= 3 ? k : -1;
}

eng::Ref<eng::GameObject> currentVehicle(const eng::RefList<eng::GameObject>& vehicles) {
    const int k = currentVehicleIndex();
    // The test comes first so that -1 is not used as a subscript.
    return k < 0 ? eng::Ref<eng::GameObject>{} : vehicles[k];
}

void reportWin(eng::World& world) { levelEndGuard(world, WinGuard::standard); }

}  // namespace game
