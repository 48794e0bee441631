#include "game/effects/MOVETRYE.h"

#include "engine/core/Register.h"
#include "engine/tween/TweenService.h"

namespace game {

void MOVETRYE::start() {
    eng::rotateTo(
        *gameObject(),
        {{"X", -1080}, {"loopType", eng::LoopType::loop}, {"speed", 35}, {"easeType", eng::EaseType::linear}});
}

ENG_COMPONENT(MOVETRYE, eng::Behaviour) {}

}  // namespace game
