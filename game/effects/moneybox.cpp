#include "game/effects/moneybox.h"

#include "engine/core/Register.h"
#include "engine/tween/TweenService.h"
#include "game/effects/EffectHelpers.h"

namespace game {

void moneybox::start() {
    eng::moveTo(*gameObject(), {{"y", -0.505f},
                                {"loopType", eng::LoopType::pingPong},
                                {"islocal", true},
                                {"speed", 0.05f},
                                {"easeType", eng::EaseType::linear}});
}

void moneybox::update() { wobble(*transform(), 5, time().time()); }

ENG_COMPONENT(moneybox, eng::Behaviour) {}

}  // namespace game
