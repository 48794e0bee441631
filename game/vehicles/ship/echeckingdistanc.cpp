/*
 * Measures the distance to player every frame and, the first time it is within the level's reach,
 * freezes both vessels, marks the win and starts a fade. The hub hides the ship controls in the
 * dark, and wait reports the win after the fade.
 */
#include "game/vehicles/ship/echeckingdistanc.h"

#include "engine/core/Register.h"
#include "engine/core/World.h"
#include "game/levelflow/MissionHelpers.h"
#include "game/state/GameManager.h"
#include "game/vehicles/VehicleHelpers.h"
#include "game/vehicles/ship/ShipTables.h"
#include "game/vehicles/ship/controlshide.h"

namespace game {

namespace {
constexpr float kTimeBonus = 5.0f;
constexpr float kGuardDelay = 0.5f;
}  // namespace

void echeckingdistanc::awake() { check = false; }

void echeckingdistanc::update() {
    if (!player) return;
    zDist = eng::distance(player->transform().position(), transform()->position());
    GameManager& gm = GameManager::Instance();
    const auto reach = ship::arrivalDistance(gm.i_CurrentLevel);
    // The limit is inclusive: in level 6 a distance of 45 arrives and 45.1 does not. A level
    // without a reach, such as 2, never gets past this line.
    if (check || !reach || zDist > *reach) return;
    // Set before anything else, so the time bonus and the fade happen once.
    check = true;
    setKinematic(player, true);
    setKinematic(ship[0], true);
    gm.gamewin = true;
    gm.timer += kTimeBonus;
    fadeOut();
}

void echeckingdistanc::fadeOut() {
    eng::World& w = world();
    StageFadeHooks hooks;
    hooks.eachDarkStep = [&w] { setListenerPaused(w, false); };
    hooks.atDark = [&w] {
        eng::GameObject* g = w.find("GamePlay");
        if (auto* hub = g ? g->getComponent<controlshide>() : nullptr) hub->shipcontrols();
    };
    hooks.firstEnd = [&w] { w.log().info("bbb"); };
    // The win is reported half a second after the fade ends, though gamewin has been set since the
    // arrival.
    hooks.afterEnd = [this] { invoke("wait", kGuardDelay); };
    startRoutine(stageFade(fadeImg, tranparancy, tranparancy1, kShipFade, std::move(hooks)));
}

void echeckingdistanc::wait() { reportWin(world()); }

ENG_COMPONENT(echeckingdistanc, eng::Behaviour) {
    c.field("player", &echeckingdistanc::player);
    c.field("ship", &echeckingdistanc::ship);
    c.field("fadeImg", &echeckingdistanc::fadeImg);
    c.op("fadeOut", &echeckingdistanc::fadeOut);
    c.op("wait", &echeckingdistanc::wait);
}

}  // namespace game
