#include "game/effects/zroatation3.h"

#include "engine/core/Register.h"
#include "engine/tween/TweenService.h"

namespace game {

void zroatation3::start() {
    eng::rotateTo(*gameObject(), {{"z", 1080},
                                  {"loopType", eng::LoopType::loop},
                                  {"speed", 50},
                                  {"islocal", true},
                                  {"easeType", eng::EaseType::linear}});
}

ENG_COMPONENT(zroatation3, eng::Behaviour) {}

}  // namespace game
