/*
 * Takes the player from walking to driving in two halves joined by a fade. The "point" trigger
 * shows the button and is remembered; `Enter` then calls `off` to shut down the walking side and
 * starts `entryFade`. At full dark the fade may call `on`, which brings up the car side, and at
 * its end it deactivates the player. `off` and `on` mirror each other on the listener pause and
 * `b_IsTimeEnable`.
 */
#include "game/vehicles/controls/Entercar.h"

#include "engine/core/Register.h"
#include "engine/packages/hud/Minimap.h"
#include "engine/physics/Collider.h"
#include "game/levelflow/MissionHelpers.h"
#include "game/state/GameManager.h"
#include "game/vehicles/VehicleHelpers.h"

namespace game {

void Entercar::onTriggerStay(eng::Collider& other) {
    if (!other.compareTag("point")) return;
    // `carbtn` holds back only the button; the trigger is still stored, because `off` destroys it.
    if (!GameManager::Instance().carbtn) setActive(btn, true);
    point = other.gameObject();
}

void Entercar::onTriggerExit(eng::Collider& other) {
    if (other.compareTag("point")) setActive(btn, false);
}

void Entercar::Enter() {
    off();
    startRoutine(entryFade());
}

void Entercar::off() {
    world().destroy(point);
    setActive(btn, false);
    setActive(controls, {0, 9, 1}, false);
    world().destroy(controls[8]);
    setListenerPaused(world(), true);
    // Scaled to nothing rather than deactivated: the object stays active through the fade, and
    // `afterEnd` deactivates it.
    gameObject()->transform().setLocalScale({0.0f, 0.0f, 0.0f});
    GameManager::Instance().b_IsTimeEnable = false;
}

void Entercar::on() {
    if (eng::GameObject* map = controls.at(1))
        if (auto* m = map->getComponent<eng::Minimap>()) m->target = controls[4];
    showGroup(controls[2]);
    setActive(controls, {2, 3, 4, 5, 6, 7, 1}, true);
    setSteeringFlags(world(), Steering::buttons);
    GameManager& gm = GameManager::Instance();
    gm.carsno = 0;
    gm.b_IsTimeEnable = true;
    setListenerPaused(world(), false);
}

eng::Routine Entercar::entryFade() {
    StageFadeHooks hooks;
    hooks.atDark = [this] {
        // At any other level or count the fade still runs and the player is still deactivated,
        // without `on`.
        const GameManager& gm = GameManager::Instance();
        // Only the level-1 walk-in hands the controls over to the car.
        if (gm.i_CurrentLevel == 1 && gm.count == 1) on();
    };
    hooks.afterEnd = [this] { gameObject()->setActive(false); };
    return stageFade(fadeImg, tranparancy, tranparancy1, kEntryFade, std::move(hooks));
}

ENG_COMPONENT(Entercar, eng::Behaviour) {
    c.field("controls", &Entercar::controls);
    c.field("btn", &Entercar::btn);
    c.field("fadeImg", &Entercar::fadeImg);
    c.field("tranparancy", &Entercar::tranparancy);
    c.field("tranparancy1", &Entercar::tranparancy1);
    c.field("point", &Entercar::point);
    c.op("Enter", &Entercar::Enter);
    c.op("off", &Entercar::off);
    c.op("on", &Entercar::on);
}

}  // namespace game
