#include "game/effects/move12.h"

#include "engine/core/Register.h"
#include "engine/tween/TweenService.h"

namespace game {

void move12::start() {
    eng::moveTo(*gameObject(), {{"y", 30}, {"loopType", eng::LoopType::loop}, {"islocal", true}, {"speed", 6},
                                {"easeType", eng::EaseType::linear}});
}

ENG_COMPONENT(move12, eng::Behaviour) {}

}  // namespace game
