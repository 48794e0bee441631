#include "game/effects/LoopRotate.h"

#include "engine/core/Register.h"
#include "engine/tween/TweenService.h"

namespace game {

void LoopRotate::start() {
    eng::rotateTo(*gameObject(), {{"z", 1080},
                                  {"loopType", eng::LoopType::loop},
                                  {"speed", 5},
                                  {"islocal", true},
                                  {"easeType", eng::EaseType::linear}});
}

ENG_COMPONENT(LoopRotate, eng::Behaviour) {}

}  // namespace game
