/*
 * Ends every update with the part off, so if other code switches it on, that lasts only until the
 * next update here.
 */
#include "game/effects/boas.h"

#include "engine/core/Register.h"
#include "game/effects/EffectHelpers.h"

namespace game {

void boas::update() {
    setActive(part, true);
    setActive(part, false);
}

ENG_COMPONENT(boas, eng::Behaviour) { c.field("part", &boas::part); }

}  // namespace game
