/*
 * Destroys its own object on contact with something tagged "floor" and puts the effect at the
 * first contact point; other contacts are only logged.
 */
#include "game/combat/misspart.h"

#include "engine/core/Register.h"
#include "engine/physics/Collision.h"

namespace game {

void misspart::onCollisionEnter(const eng::Collision& collision) {
    if (!collision.gameObject) return;
    log().info(collision.gameObject->tag());
    if (!collision.gameObject->compareTag("floor")) return;
    world().destroy(gameObject());
    // Without a contact point there is nowhere to place the effect, so none is made.
    if (part && collision.contactCount() > 0)
        world().instantiate(*part, collision.getContact(0).point, eng::Quat(1, 0, 0, 0));
}

ENG_COMPONENT(misspart, eng::Behaviour) { c.field("part", &misspart::part); }

}  // namespace game
