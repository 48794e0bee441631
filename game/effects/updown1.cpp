/*
 * One ping-pong tween does it all. At 30 degrees a second, a swing from 0 to 80 takes about 2.7
 * seconds.
 */
#include "game/effects/updown1.h"

#include "engine/core/Register.h"
#include "engine/tween/TweenService.h"

namespace game {

void updown1::start() {
    eng::rotateTo(*gameObject(), {{"x", 80}, {"looptype", eng::LoopType::pingPong}, {"speed", 30}, {"delay", 5},
                                  {"islocal", true}, {"easeType", eng::EaseType::linear}});
}

ENG_COMPONENT(updown1, eng::Behaviour) {}

}  // namespace game
