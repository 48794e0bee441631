/*
 * Takes its car out once on a trigger contact with the road: the shared totalenemy drops, a wreck
 * replaces the car and the player's missile lock is released. The addobj1 operation works the
 * other way, asking the spawner on GamePlay for a car and raising the count.
 */
#include "game/combat/aicount.h"

#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "game/combat/CombatHelpers.h"
#include "game/combat/CombatTables.h"
#include "game/combat/addenemy.h"
#include "game/state/GameManager.h"

namespace game {

void aicount::awake() { check = false; }

void aicount::onTriggerEnter(eng::Collider& other) {
    if (!other.compareTag("road") || check) return;
    // Set before the count is touched, so repeated road contacts cannot lower totalenemy twice for
    // one car.
    check = true;
    const int k = combat::enemyTagIndex(gameObject()->tag());
    if (k < 0) return;
    GameManager& gm = GameManager::Instance();
    --gm.totalenemy;
    eng::Ref<eng::GameObject> self(gameObject());
    eng::World& w = world();
    // The index k picks both the wreck and its lifetime, so the two tables must keep the same tag
    // order.
    combat::wreckSwap(w, combat::kEnemyWrecks[static_cast<std::size_t>(k)], combat::poseOf(*self),
                      combat::kFallWreckLife[static_cast<std::size_t>(k)], [&](eng::GameObject*) { w.destroy(self); });
    gm.playermissile = false;
}

void aicount::addobj1() {
    log().info("hhh");
    GameManager& gm = GameManager::Instance();
    if (gm.totalenemy > combat::kEnemyQuota - 1) return;
    if (eng::GameObject* g = world().find("GamePlay"))
        if (auto* spawner = g->getComponent<addenemy>()) spawner->addobj();
    if (gm.i_CurrentLevel <= 24) ++gm.totalenemy;
}

ENG_COMPONENT(aicount, eng::Behaviour) {
    c.field("check", &aicount::check);
    c.op("addobj1", &aicount::addobj1);
}

}  // namespace game
