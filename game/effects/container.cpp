#include "game/effects/container.h"

#include "engine/core/Register.h"
#include "engine/tween/TweenService.h"
#include "game/effects/EffectHelpers.h"

namespace game {

void container::start() {
    eng::moveTo(*gameObject(), {{"y", 3.7f}, {"loopType", eng::LoopType::pingPong}, {"islocal", true}, {"speed", 0.25f},
                                {"easeType", eng::EaseType::linear}});
}

void container::update() { wobble(*transform(), 7, time().time()); }

ENG_COMPONENT(container, eng::Behaviour) {}

}  // namespace game
