#include "game/effects/looproat.h"

#include "engine/core/Register.h"
#include "engine/tween/TweenService.h"
#include "game/effects/ChainStep.h"

namespace game {

void looproat::start() {
    eng::rotateTo(*gameObject(), {{"x", 1080},
                                  {"loopType", eng::LoopType::loop},
                                  {"islocal", true},
                                  {"speed", 30},
                                  {"easeType", eng::EaseType::linear}});
}

void looproat::startMoving() { chainStep(*gameObject(), eng::TweenKind::rotate, "x", -20, 55, 0.5f, "moveDown"); }

void looproat::moveDown() { chainStep(*gameObject(), eng::TweenKind::rotate, "x", -70, 55, 0, "startMoving"); }

ENG_COMPONENT(looproat, eng::Behaviour) {
    c.op("startMoving", &looproat::startMoving);
    c.op("moveDown", &looproat::moveDown);
}

}  // namespace game
