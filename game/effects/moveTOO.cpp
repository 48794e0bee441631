#include "game/effects/moveTOO.h"

#include "engine/core/Register.h"
#include "engine/tween/TweenService.h"

namespace game {

void moveTOO::start() {
    // The scenes' table gives the loop key a curve, which is no loop mode: the rotation runs once.
    eng::rotateTo(*gameObject(), {{axis, value}, {"loopType", eng::EaseType::linear}, {timeOrSpeed, ThatValueTime},
                                  {"delay", delay}, {"easeType", eng::EaseType::linear}, {"isLocal", true}});
}

ENG_COMPONENT(moveTOO, eng::Behaviour) {
    c.field("axis", &moveTOO::axis);
    c.field("value", &moveTOO::value);
    c.field("timeOrSpeed", &moveTOO::timeOrSpeed);
    c.field("ThatValueTime", &moveTOO::ThatValueTime);
    c.field("delay", &moveTOO::delay);
}

}  // namespace game
