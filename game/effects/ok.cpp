/*
 * Switches off the entries at indexes 0 to 4; a sixth entry or later stays as it is.
 */
#include "game/effects/ok.h"

#include "engine/core/Register.h"
#include "game/effects/EffectHelpers.h"

namespace game {

void ok::end() {
    for (int i = 0; i < 5; ++i) setActive(trye[i], false);
}

ENG_COMPONENT(ok, eng::Behaviour) {
    c.field("trye", &ok::trye);
    c.op("end", &ok::end);
}

}  // namespace game
