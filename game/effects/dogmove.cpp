/*
 * Starts one linear local move at start, paced by speed rather than duration, so a longer way
 * takes longer.
 */
#include "game/effects/dogmove.h"

#include "engine/core/Register.h"
#include "engine/tween/TweenService.h"

namespace game {

void dogmove::start() {
    eng::moveTo(*gameObject(), {{"z", -8}, {"y", 1.93f}, {"islocal", true}, {"speed", 1.5f},
                                {"easeType", eng::EaseType::linear}});
}

ENG_COMPONENT(dogmove, eng::Behaviour) {}

}  // namespace game
