#include "game/effects/zroatation2.h"

#include "engine/core/Register.h"
#include "engine/tween/TweenService.h"

namespace game {

void zroatation2::start() {
    eng::rotateTo(*gameObject(), {{"z", -1080},
                                  {"loopType", eng::LoopType::loop},
                                  {"speed", 50},
                                  {"islocal", true},
                                  {"easeType", eng::EaseType::linear}});
}

ENG_COMPONENT(zroatation2, eng::Behaviour) {}

}  // namespace game
