#include "game/effects/zroatation1.h"

#include "engine/core/Register.h"
#include "engine/tween/TweenService.h"

namespace game {

void zroatation1::start() {
    eng::rotateTo(*gameObject(), {{"z", 1080},
                                  {"loopType", eng::LoopType::loop},
                                  {"speed", 200},
                                  {"islocal", true},
                                  {"easeType", eng::EaseType::linear}});
}

ENG_COMPONENT(zroatation1, eng::Behaviour) {}

}  // namespace game
