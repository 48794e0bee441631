#include "game/effects/yroatation3.h"

#include "engine/core/Register.h"
#include "engine/tween/TweenService.h"

namespace game {

void yroatation3::start() {
    eng::rotateTo(*gameObject(), {{"y", 1080},
                                  {"loopType", eng::LoopType::loop},
                                  {"speed", 25},
                                  {"islocal", true},
                                  {"easeType", eng::EaseType::linear}});
}

ENG_COMPONENT(yroatation3, eng::Behaviour) {}

}  // namespace game
