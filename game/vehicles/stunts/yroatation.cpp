/*
 * Turns the propeller and shows the wake while the car moves in water. The water and direction
 * flags come from the shared GameManager, where floatingcar sets them, and floatingcar also hides
 * the wake out of water.
 */
#include "game/vehicles/stunts/yroatation.h"

#include "engine/core/Register.h"
#include "engine/packages/vehicles/WheeledVehicle.h"
#include "game/levelflow/MissionHelpers.h"
#include "game/state/GameManager.h"
#include "game/vehicles/stunts/StuntTables.h"

namespace game {

void yroatation::update() {
    const auto* car = player ? player->getComponent<eng::WheeledVehicle>() : nullptr;
    if (!car) return;
    const float v = car->speed();
    speed = v;
    const GameManager& gm = GameManager::Instance();
    eng::Transform& t = *transform();
    if (v > stunts::kWakeSpeed && gm.forwrad && gm.water) {
        // The speed itself is the angle of each update: 10 forward turns by 10, 10 backward by
        // -10.
        t.rotate({v, 0.0f, 0.0f});
        setActive(particles, {0, 1, 2, 3}, true);
    } else if (v > stunts::kWakeSpeed && gm.backward && gm.water) {
        t.rotate({-v, 0.0f, 0.0f});
        setActive(particles, {0, 1, 2, 3}, true);
    } else if (v < stunts::kWakeSpeed && gm.water) {
        setActive(particles, {0, 1, 2, 3}, false);
    }
}

ENG_COMPONENT(yroatation, eng::Behaviour) {
    c.field("player", &yroatation::player);
    c.field("particles", &yroatation::particles);
}

}  // namespace game
