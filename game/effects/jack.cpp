/*
 * Rise and fall each hand chainStep the name of the other, so the pair repeats without end once
 * start begins the rise.
 */
#include "game/effects/jack.h"

#include "engine/core/Register.h"
#include "game/effects/ChainStep.h"
#include "game/state/GameManager.h"

namespace game {

void jack::start() { startMoving(); }

void jack::startMoving() { chainStep(*gameObject(), eng::TweenKind::move, "y", -0.5f, 3, 0.5f, "moveDown"); }

// The level is read again at every fall, so a level change shows from the next fall on.
void jack::moveDown() {
    chainStep(*gameObject(), eng::TweenKind::move, "y", GameManager::Instance().i_CurrentLevel == 3 ? -1.45f : -1.4f, 3,
              0, "startMoving");
}

ENG_COMPONENT(jack, eng::Behaviour) {
    c.op("startMoving", &jack::startMoving);
    c.op("moveDown", &jack::moveDown);
}

}  // namespace game
