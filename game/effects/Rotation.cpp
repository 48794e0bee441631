#include "game/effects/Rotation.h"

#include "engine/core/Register.h"
#include "engine/tween/TweenService.h"

namespace game {

void Rotation::start() {
    transform()->rotate({0, 0, 5});
    eng::rotateTo(*gameObject(), {{"z", -15000}, {"loopType", eng::LoopType::none}, {"speed", 20},
                                  {"easeType", eng::EaseType::linear}});
}

ENG_COMPONENT(Rotation, eng::Behaviour) {}

}  // namespace game
