/*
 * Holds the operations that other objects call to damage, light and sink the target ships and to
 * end the battle. `ist` and `second` each delay a sinking step, `wait` or `wait1`, which clears
 * that ship away and then tests `GameManager::enemy` for the win. The count is only read here, so
 * it must have been raised before the delayed step runs. `gameover` is the separate path for a
 * lost battle.
 */
#include "game/combat/shiphealth.h"

#include "engine/core/Register.h"
#include "engine/ui/Graphic.h"
#include "game/combat/CombatTables.h"
#include "game/levelflow/GameController.h"
#include "game/levelflow/MissionHelpers.h"
#include "game/state/GameManager.h"
#include "game/vehicles/ship/controlshide.h"

namespace game {

namespace {

bool battleLevel() { return combat::twoShipLevel(GameManager::Instance().i_CurrentLevel); }

void destroyEntry(eng::World& world, const eng::RefList<eng::GameObject>& list, int k) {
    if (eng::GameObject* g = list.at(k)) world.destroy(g);
}

}  // namespace

void shiphealth::damagehealth() {
    // A hit on an empty bar takes nothing more away; a missing bar is ignored.
    if (bar && bar->fillAmount > 0.0f) bar->fillAmount -= combat::kShipDamage;
}

void shiphealth::damagehealth1() { damagehealth(); }

void shiphealth::ok() { setActive(fires[0], true); }
void shiphealth::ok1() { setActive(fires[1], true); }

void shiphealth::ist() { invoke("wait", combat::kShipEndDelay); }
void shiphealth::second() { invoke("wait1", combat::kShipEndDelay); }

void shiphealth::wait() {
    // Only the two-ship levels have bodies to clear away; in the others the delayed step is just
    // the win test.
    if (battleLevel()) {
        setActive(one, false);
        setActive(fires[0], true);
        destroyEntry(world(), arr, 0);
    }
    winTest();
}

void shiphealth::wait1() {
    if (battleLevel()) {
        setActive(two, false);
        destroyEntry(world(), arr, 1);
    }
    winTest();
}

void shiphealth::winTest() {
    GameManager& gm = GameManager::Instance();
    // The test is for the exact number, so the first of two sinkings passes through here without
    // ending the level.
    if (gm.enemy != combat::kShipsToWin) return;
    setActive(enemybar, false);
    gm.gamewin = true;
    eng::GameObject* gp = world().find("GamePlay");
    // The lookup allows for a missing "GamePlay" object as well as one without the component; the
    // win flag is set in either case.
    if (auto* hub = gp ? gp->getComponent<controlshide>() : nullptr) {
        hub->shipcontrols();
        hub->wait();
    }
}

void shiphealth::gameover() {
    GameManager& gm = GameManager::Instance();
    // This must come before the changes below, which close the level: once failing is no longer
    // open, nothing here is touched.
    if (!levelFailOpen()) return;
    log().info("bjdcndc");
    gm.popcheck = 1;
    gm.gameover = true;
    setActive(playerbar, false);
    hudOff(world());
    // `GameManager::i` picks which controls to hide: at 1 the ship's groups are scaled to nothing,
    // otherwise the cannon controls are switched off.
    if (gm.i == 1) setGroupScale(controls, {0, 1, 2, 3}, 0.0f);
    else setActive(toop, false);
    if (GameController* gc = gamePlayController(world())) gc->ShowGameOverDialog();
}

ENG_COMPONENT(shiphealth, eng::Behaviour) {
    c.field("bar", &shiphealth::bar);
    c.field("playerbar", &shiphealth::playerbar);
    c.field("toop", &shiphealth::toop);
    c.field("enemybar", &shiphealth::enemybar);
    c.field("controls", &shiphealth::controls);
    c.field("one", &shiphealth::one);
    c.field("two", &shiphealth::two);
    c.field("arr", &shiphealth::arr);
    c.field("fires", &shiphealth::fires);
    c.op("damagehealth", &shiphealth::damagehealth);
    c.op("damagehealth1", &shiphealth::damagehealth1);
    c.op("ok", &shiphealth::ok);
    c.op("ok1", &shiphealth::ok1);
    c.op("ist", &shiphealth::ist);
    c.op("second", &shiphealth::second);
    c.op("wait", &shiphealth::wait);
    c.op("wait1", &shiphealth::wait1);
    c.op("gameover", &shiphealth::gameover);
}

}  // namespace game
