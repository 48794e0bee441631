/*
 * Alternates two operations that each start a local x sweep and schedule the other by name through
 * invoke(), so the strings used there must match the names registered at the end.
 */
#include "game/effects/FinishMove.h"

#include "engine/core/Register.h"
#include "engine/tween/TweenService.h"

namespace game {

namespace {
void sweep(eng::GameObject& g, float x) {
    eng::moveTo(g, {{"x", x}, {"time", 2}, {"isLocal", true}, {"easetype", eng::EaseType::linear}});
}
}  // namespace

void FinishMove::start() { MoveLeft(); }

void FinishMove::MoveLeft() {
    sweep(*gameObject(), -3.5f);
    // Equals the sweep's two seconds, so the return is due just as this sweep ends.
    invoke("MoveRight", 2);
}

void FinishMove::MoveRight() {
    sweep(*gameObject(), 3.5f);
    invoke("MoveLeft", 2);
}

ENG_COMPONENT(FinishMove, eng::Behaviour) {
    c.op("MoveLeft", &FinishMove::MoveLeft);
    c.op("MoveRight", &FinishMove::MoveRight);
}

}  // namespace game
