/*
 * Pairs digging with dumping through GameManager: touching a dig spot while down is set records
 * its number in dig, and touching the "Enter" trigger while up is set dumps that load. Each
 * contact only schedules a step; wait() and wait1() later look up the table row for dig and switch
 * load and markers to match. A winning row ends the level through hide() and win().
 */
#include "game/minigames/digobj.h"

#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TweenService.h"
#include "game/levelflow/MissionHelpers.h"
#include "game/minigames/DigTables.h"
#include "game/minigames/ServiceSteps.h"
#include "game/state/GameManager.h"

namespace game {

namespace {
constexpr float kStepDelay = 1.5f;  // before a dig or a dump shows
constexpr float kWinBonus = 5.0f;   // seconds added to the countdown
}  // namespace

void digobj::onTriggerStay(eng::Collider& other) {
    GameManager& gm = GameManager::Instance();
    eng::GameObject* g = other.gameObject();
    for (int k = 1; k <= kDigSpots; ++k) {
        // Spots count from 1 and the name table from 0: spot 2 is kDigSpotNames[1].
        if (g->name() != kDigSpotNames[static_cast<std::size_t>(k - 1)] || !g->compareTag("Dig") || !gm.down)
            continue;
        if (k == 2) log().info("oo1");
        gm.dig = k;
        invoke("wait", kStepDelay);
        return;
    }
    // One dump per setting of `up`.
    if (g->compareTag("Enter") && gm.up && digStep(gm.dig)) {
        playParticles(part);
        gm.up = false;
        invoke("wait1", kStepDelay);
    }
}

void digobj::wait() {
    const int k = GameManager::Instance().dig;
    const DigStep* s = digStep(k);
    if (!s) return;
    if (k == 2) log().info("oo");
    for (int e : s->shown) setActive(obje[e], true);
    setActive(stops[s->markerOff], false);
    setActive(stops[s->markerOn], true);
}

void digobj::wait1() {
    GameManager& gm = GameManager::Instance();
    stopParticles(part);
    const DigStep* s = digStep(gm.i_CurrentLevel, gm.dig);
    if (!s) return;
    setActive(obje[0], false);
    setActive(obje[s->loadOn], true);
    // A negative index means that this step destroys no marker.
    if (s->markerDestroyed >= 0) world().destroy(stops[s->markerDestroyed]);
    setActive(stops[s->nextMarker], true);
    if (s->wins) {
        gm.gamewin = true;
        // The winning step uses the fixed height and passes over the row's own loadHeight; in
        // other steps a height of 0 leaves the load as it is.
        loadHeight(kWinLoadHeight);
        gm.timer += kWinBonus;
        hide();
        invoke("win", 1.0f);
    } else if (s->loadHeight > 0.0f) {
        loadHeight(s->loadHeight);
    }
}

void digobj::loadHeight(float y) {
    if (eng::GameObject* load = obje.at(3))
        eng::scaleTo(*load, {{"y", y}, {"islocal", true}, {"time", 0.5f}, {"easetype", eng::EaseType::easeOutElastic}});
}

void digobj::hide() {
    // Scaled to nothing, not switched off, in the second before win() runs.
    setGroupScale(controls, {0, 1}, 0.0f);
    hudOff(world());
}

void digobj::win() { levelEndGuard(world()); }

ENG_COMPONENT(digobj, eng::Behaviour) {
    c.field("obje", &digobj::obje);
    c.field("stops", &digobj::stops);
    c.field("controls", &digobj::controls);
    c.field("part", &digobj::part);
    c.op("wait", &digobj::wait);
    c.op("wait1", &digobj::wait1);
    c.op("hide", &digobj::hide);
    c.op("win", &digobj::win);
}

}  // namespace game
