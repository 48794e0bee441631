#include "game/effects/LoopRotatePim.h"

#include "engine/core/Register.h"
#include "engine/tween/TweenService.h"

namespace game {

void LoopRotatePim::start() {
    eng::rotateTo(*gameObject(), {{"y", 1080}, {"loopType", eng::LoopType::loop}, {"speed", speed},
                                  {"easeType", eng::EaseType::linear}});
}

ENG_COMPONENT(LoopRotatePim, eng::Behaviour) { c.field("speed", &LoopRotatePim::speed); }

}  // namespace game
