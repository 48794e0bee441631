/*
 * One looping tween begun at start turns the icon; the negative angle sets the direction.
 */
#include "game/effects/loadingrota.h"

#include "engine/core/Register.h"
#include "game/effects/EffectHelpers.h"

namespace game {

void loadingrota::start() { turnTo(*gameObject(), "z", -1080, 100, eng::LoopType::loop, false); }

ENG_COMPONENT(loadingrota, eng::Behaviour) {}

}  // namespace game
