/*
 * Rise and fall each name the other as the next step, so the pair goes on by itself after start.
 */
#include "game/effects/loopro.h"

#include "engine/core/Register.h"
#include "game/effects/ChainStep.h"

namespace game {

void loopro::start() { startMoving(); }

void loopro::startMoving() { chainStep(*gameObject(), eng::TweenKind::move, "y", 12.75f, 2, 2, "moveDown"); }

// The rest of 0 lets the fall follow the rise at once.
void loopro::moveDown() { chainStep(*gameObject(), eng::TweenKind::move, "y", 9.12f, 2, 0, "startMoving"); }

ENG_COMPONENT(loopro, eng::Behaviour) {
    c.op("startMoving", &loopro::startMoving);
    c.op("moveDown", &loopro::moveDown);
}

}  // namespace game
