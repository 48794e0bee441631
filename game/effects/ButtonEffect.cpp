#include "game/effects/ButtonEffect.h"

#include "engine/core/Register.h"
#include "engine/tween/TweenService.h"

namespace game {

void ButtonEffect::start() {
    transform()->rotate({0, 0, 5});
    eng::rotateTo(*gameObject(), {{"z", -5}, {"loopType", eng::LoopType::pingPong}, {"speed", 45},
                                  {"easeType", eng::EaseType::linear}});
}

ENG_COMPONENT(ButtonEffect, eng::Behaviour) {}

}  // namespace game
