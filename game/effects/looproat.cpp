/*
 * The start begins only a looping spin. The swing is a separate pair of steps that name each
 * other, so one call to startMoving keeps it going.
 */
#include "game/effects/looproat.h"

#include "engine/core/Register.h"
#include "game/effects/ChainStep.h"
#include "game/effects/EffectHelpers.h"

namespace game {

void looproat::start() { turnTo(*gameObject(), "x", 1080, 30, eng::LoopType::loop, true); }

void looproat::startMoving() { chainStep(*gameObject(), eng::TweenKind::rotate, "x", -20, 55, 0.5f, "moveDown"); }

void looproat::moveDown() { chainStep(*gameObject(), eng::TweenKind::rotate, "x", -70, 55, 0, "startMoving"); }

ENG_COMPONENT(looproat, eng::Behaviour) {
    // These names must match the strings the two steps pass to chainStep.
    c.op("startMoving", &looproat::startMoving);
    c.op("moveDown", &looproat::moveDown);
}

}  // namespace game
