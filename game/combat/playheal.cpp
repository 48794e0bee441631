/*
 * Sorts each collision of an enemy car by the other object's tag, takes the damage from the
 * matching bar and then lets `killIfEmpty` test the result. Bullets and missiles are used up by
 * the hit.
 */
#include "game/combat/playheal.h"

#include "engine/core/Register.h"
#include "engine/physics/Collision.h"
#include "engine/ui/Graphic.h"
#include "game/combat/CombatHelpers.h"
#include "game/combat/CombatTables.h"

namespace game {

void playheal::onCollisionEnter(const eng::Collision& collision) {
    eng::GameObject* other = collision.gameObject;
    if (!other) return;
    eng::World& w = world();
    eng::GameObject& self = *gameObject();
    eng::Image* own = combat::enemyBar(self);
    if (other->compareTag("Bullet")) {
        w.destroy(other);
        if (own) own->fillAmount -= combat::kBulletDamage;
    }
    if (other->compareTag("Missle")) {
        w.destroy(other);
        if (own) own->fillAmount -= combat::kMissileDamage;
    }
    if (other->compareTag("Player")) {
        // The enemy's speed is tested first, so when both cars are fast enough only the player is
        // hurt; below both limits the contact costs nothing.
        if (combat::carSpeed(combat::carRoot(self)) > combat::kEnemyRamSpeed) {
            if (eng::Image* bar = combat::playerBar(w)) bar->fillAmount -= combat::kRamDamagePlayer;
        } else if (combat::carSpeed(combat::carRoot(*other)) > combat::kPlayerRamSpeed) {
            if (own) own->fillAmount -= combat::kRamDamageEnemy;
        }
    }
    // Runs after a contact with any object, whatever its tag.
    combat::killIfEmpty(w, self, combat::poseOf(self));
}

ENG_COMPONENT(playheal, eng::Behaviour) {}

}  // namespace game
