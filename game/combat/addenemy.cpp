/*
 * Tops up the enemy count in GameManager and creates the cars. The count is raised first and
 * addobj is scheduled for later, so it includes cars still to appear.
 */
#include "game/combat/addenemy.h"

#include "engine/core/Register.h"
#include "engine/core/World.h"
#include "game/combat/CombatTables.h"
#include "game/state/GameManager.h"

namespace game {

void addenemy::update() {
    GameManager& gm = GameManager::Instance();
    // One spawn a frame: a quota down by two is made good over two frames.
    if (gm.i_CurrentLevel >= 1 && gm.totalenemy <= combat::kEnemyQuota - 1) {
        // Raised now, not at the spawn: otherwise each frame of the delay would order another car
        // for the same gap.
        ++gm.totalenemy;
        invoke("addobj", combat::kSpawnDelay);
    }
}

void addenemy::addobj() {
    no = world().random().below(4);
    eng::GameObject* original = projet.at(no);
    // Templates 1 to 3 share spawn point 1; a draw of 2 takes projet 2 and position 1, and the car
    // lands in pro2.
    eng::Transform* at = position.at(no == 0 ? 0 : 1);
    if (!original || !at) return;
    eng::GameObject* car = world().instantiate(*original, at->position(), at->rotation());
    switch (no) {
        case 0: pro = car; break;
        case 1: pro1 = car; break;
        case 2: pro2 = car; break;
        default: pro3 = car; break;
    }
}

ENG_COMPONENT(addenemy, eng::Behaviour) {
    c.field("position", &addenemy::position);
    c.field("projet", &addenemy::projet);
    c.field("pro", &addenemy::pro);
    c.field("pro1", &addenemy::pro1);
    c.field("pro2", &addenemy::pro2);
    c.field("pro3", &addenemy::pro3);
    c.field("no", &addenemy::no);
    c.op("addobj", &addenemy::addobj);
}

}  // namespace game
