#include "game/effects/whelling.h"

#include "engine/core/Register.h"
#include "engine/tween/TweenService.h"

namespace game {

void whelling::start() {
    eng::rotateTo(*gameObject(), {{"z", -1080},
                                  {"loopType", eng::LoopType::loop},
                                  {"speed", 500},
                                  {"islocal", true},
                                  {"easeType", eng::EaseType::linear}});
}

ENG_COMPONENT(whelling, eng::Behaviour) {}

}  // namespace game
