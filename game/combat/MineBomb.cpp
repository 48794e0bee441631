/*
 * Registers the mine component and binds its three references to scene field names, without any
 * logic.
 */
#include "game/combat/MineBomb.h"

#include "engine/core/Register.h"
#include "engine/render/Light.h"

namespace game {

ENG_COMPONENT(MineBomb, eng::Behaviour) {
    c.field("ui", &MineBomb::ui);
    c.field("_light", &MineBomb::_light);
    c.field("Explosion", &MineBomb::Explosion);
}

}  // namespace game
