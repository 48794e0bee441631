/*
 * Builds the arguments for one linear local tween and starts it; `oncomplete` names the operation
 * to call on the same prop, which is how one step leads to the next.
 */
#include "game/effects/ChainStep.h"

#include "engine/tween/TweenService.h"

namespace game {

void chainStep(eng::GameObject& prop, eng::TweenKind kind, const char* axis, float target, float speed, float delay,
               const char* next) {
    eng::TweenArgs args{{axis, target},
                        {"islocal", true},
                        {"speed", speed},
                        {"easeType", eng::EaseType::linear},
                        {"oncomplete", next},
                        {"oncompletetarget", &prop}};
    if (delay > 0) args.set("delay", delay);
    // Any kind other than rotate is run as a move.
    if (kind == eng::TweenKind::rotate) eng::rotateTo(prop, args);
    else eng::moveTo(prop, args);
}

}  // namespace game
