#include "game/effects/loadingrota.h"

#include "engine/core/Register.h"
#include "engine/tween/TweenService.h"

namespace game {

void loadingrota::start() {
    eng::rotateTo(
        *gameObject(),
        {{"z", -1080}, {"loopType", eng::LoopType::loop}, {"speed", 100}, {"easeType", eng::EaseType::linear}});
}

ENG_COMPONENT(loadingrota, eng::Behaviour) {}

}  // namespace game
