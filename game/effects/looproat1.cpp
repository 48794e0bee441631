/*
 * The start begins only a looping slide. The swing is separate: its two steps name each other and
 * repeat once startMoving has been called.
 */
#include "game/effects/looproat1.h"

#include "engine/core/Register.h"
#include "game/effects/ChainStep.h"
#include "game/effects/EffectHelpers.h"

namespace game {

void looproat1::start() { bobTo(*gameObject(), 4, 1, eng::LoopType::loop); }

void looproat1::startMoving() { chainStep(*gameObject(), eng::TweenKind::rotate, "x", -100, 55, 0.5f, "moveDown"); }

void looproat1::moveDown() { chainStep(*gameObject(), eng::TweenKind::rotate, "x", -160, 55, 0, "startMoving"); }

ENG_COMPONENT(looproat1, eng::Behaviour) {
    // Both names are also passed to chainStep as the next step, so change them together.
    c.op("startMoving", &looproat1::startMoving);
    c.op("moveDown", &looproat1::moveDown);
}

}  // namespace game
