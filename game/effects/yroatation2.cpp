#include "game/effects/yroatation2.h"

#include "engine/core/Register.h"
#include "engine/tween/TweenService.h"

namespace game {

void yroatation2::start() {
    eng::rotateTo(*gameObject(), {{"y", 1080},
                                  {"loopType", eng::LoopType::loop},
                                  {"speed", 100},
                                  {"islocal", true},
                                  {"easeType", eng::EaseType::linear}});
}

ENG_COMPONENT(yroatation2, eng::Behaviour) {}

}  // namespace game
