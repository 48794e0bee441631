#include "game/effects/arrowmove.h"

#include "engine/core/Register.h"
#include "engine/tween/TweenService.h"

namespace game {

void arrowmove::start() {
    eng::moveTo(*gameObject(), {{"y", -1.05f}, {"loopType", eng::LoopType::loop}, {"islocal", true}, {"speed", 0.5f},
                                {"easeType", eng::EaseType::linear}});
}

ENG_COMPONENT(arrowmove, eng::Behaviour) {}

}  // namespace game
