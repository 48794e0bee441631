/*
 * Settles one collision of the car that carries it, with no state of its own: the other object's
 * tag picks the rocket or the ram case, damage goes to a bar's fillAmount, and the other object's
 * bar is tested last.
 */
#include "game/combat/EnemHealth.h"

#include "engine/core/Register.h"
#include "engine/physics/Collision.h"
#include "engine/ui/Graphic.h"
#include "game/combat/CombatHelpers.h"
#include "game/combat/CombatTables.h"

namespace game {

void EnemHealth::onCollisionEnter(const eng::Collision& collision) {
    eng::GameObject* other = collision.gameObject;
    if (!other) return;
    eng::World& w = world();
    if (other->compareTag("AiMissle")) {
        w.destroy(other);
        if (eng::Image* bar = combat::playerBar(w)) bar->fillAmount -= combat::kRocketDamage;
    }
    if (combat::enemyTagIndex(other->tag()) >= 0) {
        // The player's own speed is tested first, so one contact costs only one side; if neither
        // car is over its threshold, neither bar changes.
        if (combat::carSpeed(combat::carRoot(*gameObject())) > combat::kPlayerRamSpeed) {
            if (eng::Image* bar = combat::enemyBar(*other)) bar->fillAmount -= combat::kRamDamageEnemy;
        } else if (combat::carSpeed(combat::carRoot(*other)) > combat::kEnemyRamSpeed) {
            if (eng::Image* bar = combat::playerBar(w)) bar->fillAmount -= combat::kRamDamagePlayer;
        }
    }
    combat::killIfEmpty(w, *other, combat::poseOf(combat::carRoot(*other)));
}

ENG_COMPONENT(EnemHealth, eng::Behaviour) {}

}  // namespace game
