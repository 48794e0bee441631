/*
 * Starts one ping-pong tween from the position read in start(): from world y 3 the object eases to
 * 2.8 in half a second, then returns.
 */
#include "game/effects/DownArrowEffect.h"

#include "engine/core/Register.h"
#include "engine/tween/TweenService.h"

namespace game {

void DownArrowEffect::start() {
    const eng::Vec3 p = transform()->position();
    eng::moveTo(*gameObject(), {{"position", eng::Vec3(p.x, p.y - 0.2f, 0)}, {"easeType", eng::EaseType::easeOutSine},
                                {"time", 0.5f}, {"loopType", eng::LoopType::pingPong}});
}

ENG_COMPONENT(DownArrowEffect, eng::Behaviour) {}

}  // namespace game
