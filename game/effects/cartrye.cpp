#include "game/effects/cartrye.h"

#include "engine/core/Register.h"
#include "engine/tween/TweenService.h"

namespace game {

void cartrye::start() {
    eng::rotateTo(
        *gameObject(),
        {{"X", -1080}, {"loopType", eng::LoopType::loop}, {"speed", 300}, {"easeType", eng::EaseType::linear}});
}

ENG_COMPONENT(cartrye, eng::Behaviour) {}

}  // namespace game
