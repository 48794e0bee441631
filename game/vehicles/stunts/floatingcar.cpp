/*
 * Switches the amphibious car between its water and land parts by the triggers it touches, and
 * pays for reward points. The water flag and the two direction flags live in the shared
 * GameManager, where the propeller script reads them. The wake effects are shared as well: this
 * class switches them off, the propeller script on.
 */
#include "game/vehicles/stunts/floatingcar.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Prefs.h"
#include "engine/core/Register.h"
#include "engine/packages/vehicles/WheeledVehicle.h"
#include "engine/physics/Collider.h"
#include "game/levelflow/MissionHelpers.h"
#include "game/state/GameManager.h"
#include "game/vehicles/stunts/StuntTables.h"

namespace game {

void floatingcar::awake() {
    GameManager& gm = GameManager::Instance();
    gm.water = false;
    gm.forwrad = false;
    gm.backward = false;
}

void floatingcar::update() {
    // Without a vehicle component the speed counts as 0, which is below the wake speed, so the
    // wake goes off.
    const auto* car = getComponent<eng::WheeledVehicle>();
    const float speed = car ? car->speed() : 0.0f;
    if (!GameManager::Instance().water || speed < stunts::kWakeSpeed) setActive(particles, {0, 1, 2, 3}, false);
}

void floatingcar::waterMode() {
    GameManager::Instance().water = true;
    setActive(cartryes, {0, 1, 2, 3}, true);
    setActive(cartryes, {4, 5, 6, 7}, false);
}

void floatingcar::landMode() {
    GameManager::Instance().water = false;
    setActive(cartryes, {4, 5, 6, 7}, true);
    setActive(cartryes, {0, 1, 2, 3}, false);
}

void floatingcar::reward(eng::GameObject& point) {
    log().info("hhh");
    // Closes the reward until the delayed ok() opens it again: with 100 Dollars the first point
    // makes 125, and another entry within the second pays nothing.
    check = true;
    if (auto* chime = point.getComponent<eng::AudioSource>()) chime->play();
    eng::Prefs& prefs = world().prefs();
    prefs.setInt("Dollars", prefs.getInt("Dollars", 0) + stunts::kRewardPoint);
    invoke("ok", 1.0f);
}

void floatingcar::onTriggerEnter(eng::Collider& other) {
    eng::GameObject& g = *other.gameObject();
    if (g.compareTag("water")) waterMode();
    else if (g.compareTag("point") && !check) reward(g);
    else landMode();
}

void floatingcar::onTriggerStay(eng::Collider& other) {
    // Repeating the choice during contact brings water mode back after a touch of some other
    // trigger switched to land.
    if (other.gameObject()->compareTag("water")) waterMode();
    else landMode();
}

void floatingcar::forwaddown() {
    GameManager& gm = GameManager::Instance();
    // Both flags start false, so the propeller stands still until one handler runs; the direction
    // then holds until the other one does.
    gm.forwrad = true;
    gm.backward = false;
}

void floatingcar::backdown() {
    GameManager& gm = GameManager::Instance();
    gm.forwrad = false;
    gm.backward = true;
}

void floatingcar::forwadup() {}

void floatingcar::ok() { check = false; }

ENG_COMPONENT(floatingcar, eng::Behaviour) {
    c.field("cartryes", &floatingcar::cartryes);
    c.field("particles", &floatingcar::particles);
    c.op("forwaddown", &floatingcar::forwaddown);
    c.op("backdown", &floatingcar::backdown);
    c.op("forwadup", &floatingcar::forwadup);
    c.op("ok", &floatingcar::ok);
}

}  // namespace game
