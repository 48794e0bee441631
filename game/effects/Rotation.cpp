/*
 * Nudges the object once at start, then hands the long turn to a single tween, so no update is
 * needed here.
 */
#include "game/effects/Rotation.h"

#include "engine/core/Register.h"
#include "game/effects/EffectHelpers.h"

namespace game {

void Rotation::start() {
    transform()->rotate({0, 0, 5});
    turnTo(*gameObject(), "z", -15000, 20, eng::LoopType::none, false);
}

ENG_COMPONENT(Rotation, eng::Behaviour) {}

}  // namespace game
