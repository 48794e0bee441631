/*
 * Changes a scene over to the hitched drive in two halves: contact with the trigger freezes the
 * vehicle and swaps cameras, scenery and brakes, and wait, a second later, shows the map and lets
 * the vehicle go.
 */
#include "game/vehicles/cart/jointed.h"

#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "game/levelflow/MissionHelpers.h"
#include "game/state/GameManager.h"
#include "game/vehicles/VehicleHelpers.h"

namespace game {

namespace {
constexpr float kSecondBrakeScale = 0.8f;
}

// Stay callbacks repeat while the contact lasts; the switches here set fixed states and do not
// toggle, so a repeat leaves them as they were.
void jointed::onTriggerStay(eng::Collider& other) {
    if (!other.gameObject()->compareTag("joint")) return;
    setActive(indicate, false);
    GameManager::Instance().i = static_cast<int>(Steering::tilt);
    setKinematic(player, true);
    setActive(cam1, false);
    setActive(plane, false);
    setActive(coll, false);
    setActive(plan1, true);
    // Scaled to nothing, not switched off, so the object itself stays active.
    setGroupScale(brake, 0.0f);
    setGroupScale(brake1, kSecondBrakeScale);
    invoke("wait", 1.0f);
}

void jointed::wait() {
    setActive(map, true);
    setActive(mapioc, true);
    setKinematic(player, false);
}

ENG_COMPONENT(jointed, eng::Behaviour) {
    c.field("player", &jointed::player);
    c.field("indicate", &jointed::indicate);
    c.field("cam1", &jointed::cam1);
    c.field("plane", &jointed::plane);
    c.field("plan1", &jointed::plan1);
    c.field("coll", &jointed::coll);
    c.field("brake", &jointed::brake);
    c.field("brake1", &jointed::brake1);
    c.field("map", &jointed::map);
    c.field("mapioc", &jointed::mapioc);
    c.op("wait", &jointed::wait);
}

}  // namespace game
