#include "game/effects/moob.h"

#include "engine/core/Register.h"
#include "engine/tween/TweenService.h"

namespace game {

void moob::start() {
    eng::moveTo(*gameObject(), {{"y", 4.3f}, {"loopType", eng::LoopType::loop}, {"islocal", true}, {"speed", 0.25f},
                                {"easeType", eng::EaseType::linear}});
}

ENG_COMPONENT(moob, eng::Behaviour) {}

}  // namespace game
