/*
 * Starts one ping-pong tween from the position read in start(): from world x 1 the object eases to
 * 1.2 in half a second, then returns.
 */
#include "game/effects/LeftArrowEffect.h"

#include "engine/core/Register.h"
#include "engine/tween/TweenService.h"

namespace game {

void LeftArrowEffect::start() {
    const eng::Vec3 p = transform()->position();
    eng::moveTo(*gameObject(), {{"position", eng::Vec3(p.x + 0.2f, p.y, 0)}, {"easeType", eng::EaseType::easeOutSine},
                                {"time", 0.5f}, {"loopType", eng::LoopType::pingPong}});
}

ENG_COMPONENT(LeftArrowEffect, eng::Behaviour) {}

}  // namespace game
