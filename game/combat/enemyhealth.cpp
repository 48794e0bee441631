/*
 * Turns trigger contacts with tagged arena enemies into bar damage, fires, kills and the level's
 * exit. A contact goes through `ram`, which lowers the enemy's bar and may set its fire flag;
 * `update` later lights that fire. Outside level 1 an emptied enemy is held, counted once in
 * `GameManager::enemy` and switched off by a delayed call. The count is put to the level's win
 * rule after the ram, and `exit` hands over to `moveup::Down`.
 */
#include "game/combat/enemyhealth.h"

#include <string>

#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Graphic.h"
#include "game/combat/CombatTables.h"
#include "game/combat/moveup.h"
#include "game/levelflow/MissionHelpers.h"
#include "game/state/GameManager.h"

namespace game {

namespace {

// `invoke` finds these by name, so each entry must match an operation registered at the end of the
// file; enemy k uses entry k - 1.
constexpr const char* kRemovals[5] = {"wait", "wait1", "wait2", "wait3", "wait4"};

int level() { return GameManager::Instance().i_CurrentLevel; }

// Enemy 1 to 5 by the arena tags "enemy1" to "enemy5"; 0 for any other tag.
int arenaEnemy(const eng::Collider& c) {
    for (int k = 1; k <= 5; ++k)
        if (c.compareTag("enemy" + std::to_string(k))) return k;
    return 0;
}

}  // namespace

void enemyhealth::start() {
    for (int k = 1; k <= 5; ++k) fireFlag(k) = destroyed(k) = false;
}

bool& enemyhealth::fireFlag(int k) {
    switch (k) {
        case 1: return ok;
        case 2: return ok1;
        case 3: return ok2;
        case 4: return ok3;
        default: return ok4;
    }
}

bool& enemyhealth::destroyed(int k) {
    switch (k) {
        case 1: return check;
        case 2: return check1;
        case 3: return check2;
        case 4: return check3;
        default: return check4;
    }
}

void enemyhealth::onTriggerEnter(eng::Collider& other) {
    // The ram comes first so that a kill it adds to the count is seen by the win rule below in the
    // same contact.
    if (const int k = arenaEnemy(other)) ram(k);
    GameManager& gm = GameManager::Instance();
    if (combat::arenaWinRule(gm.enemy, level())) {
        if (gm.enemy == 2) log().info("ok");
        exit();
    }
}

void enemyhealth::ram(int k) {
    const int lv = level();
    const int s = combat::arenaSlot(lv, k);
    if (s < 0) return;
    eng::Image* bar = barfilling.at(s);
    if (!bar) return;
    bar->fillAmount -= combat::arenaRamDamage(lv, k, carspeed);
    const float left = bar->fillAmount;
    if (left < combat::arenaFireThreshold(lv, k)) fireFlag(k) = true;
    if (left > 0.0f) return;
    if (lv == 1) {
        // The one enemy of level 1 ends it by its bar alone; nothing is counted.
        exit();
        return;
    }
    // A destroyed car can be hit again until its delayed removal, and without this test it would
    // be counted twice.
    if (destroyed(k)) return;
    // Bars and fires are indexed by the slot itself but cars by one less: slot 2 uses `barfilling`
    // 2, `fire` 2 and `cars` 1.
    setKinematic(cars[s - 1], true);
    destroyed(k) = true;
    GameManager& gm = GameManager::Instance();
    ++gm.enemy;
    if (lv >= 5) log().info(std::to_string(gm.enemy));
    invoke(kRemovals[k - 1], combat::kArenaRemoval);
}

void enemyhealth::exit() {
    if (!winpoint) return;
    if (auto* m = winpoint->getComponent<moveup>()) m->Down();
}

void enemyhealth::update() {
    const int lv = level();
    for (int k = 1; k <= 5; ++k) {
        const int s = combat::arenaSlot(lv, k);
        // A flag for an enemy the level lacks stays set.
        if (!fireFlag(k) || s < 0) continue;
        setActive(fire[s], true);
        fireFlag(k) = false;
    }
}

// The slot is worked out again from the current level, as the delayed call carries only the
// enemy's number.
void enemyhealth::remove(int k) {
    const int s = combat::arenaSlot(level(), k);
    if (s < 0) return;
    setActive(cars[s - 1], false);
}

void enemyhealth::wait() { remove(1); }
void enemyhealth::wait1() { remove(2); }
void enemyhealth::wait2() { remove(3); }
void enemyhealth::wait3() { remove(4); }
void enemyhealth::wait4() { remove(5); }

ENG_COMPONENT(enemyhealth, eng::Behaviour) {
    c.field("barfilling", &enemyhealth::barfilling);
    c.field("fire", &enemyhealth::fire);
    c.field("cars", &enemyhealth::cars);
    c.field("winpoint", &enemyhealth::winpoint);
    c.field("carspeed", &enemyhealth::carspeed);
    c.op("wait", &enemyhealth::wait);
    c.op("wait1", &enemyhealth::wait1);
    c.op("wait2", &enemyhealth::wait2);
    c.op("wait3", &enemyhealth::wait3);
    c.op("wait4", &enemyhealth::wait4);
}

}  // namespace game
