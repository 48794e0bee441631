#include "game/effects/xxroatation.h"

#include "engine/core/Register.h"
#include "engine/tween/TweenService.h"

namespace game {

void xxroatation::start() {
    eng::rotateTo(*gameObject(), {{"x", 10800},
                                  {"loopType", eng::LoopType::loop},
                                  {"speed", 150},
                                  {"islocal", true},
                                  {"easeType", eng::EaseType::linear}});
}

ENG_COMPONENT(xxroatation, eng::Behaviour) {}

}  // namespace game
