/*
 * Runs an endless chain of delayed calls over entries 0 to 2 of `dots`: each step switches dots on
 * or off, then schedules its successor by the name registered at the end.
 */
#include "game/frontend/Loadingdots.h"

#include "engine/core/Register.h"
#include "game/state/SceneRefs.h"

namespace game {

namespace {
constexpr float kDotStep = 1.0f;
constexpr float kDark = 0.15f;  // all dots off before the cycle starts over
}  // namespace

void Loadingdots::start() {
    setActive(dots[0], true);
    invoke("wait", kDotStep);
}

void Loadingdots::wait() {
    setActive(dots[1], true);
    invoke("wait1", kDotStep);
}

void Loadingdots::wait1() {
    setActive(dots[2], true);
    invoke("wait2", kDotStep);
}

void Loadingdots::wait2() {
    setActive(dots[2], false);
    setActive(dots[1], false);
    setActive(dots[0], false);
    // Three steps of 1 plus this gap of 0.15 make a cycle of 3.15 seconds.
    invoke("wait3", kDark);
}

void Loadingdots::wait3() {
    setActive(dots[0], true);
    invoke("wait", kDotStep);
}

ENG_COMPONENT(Loadingdots, eng::Behaviour) {
    c.field("dots", &Loadingdots::dots);
    c.op("wait", &Loadingdots::wait);
    c.op("wait1", &Loadingdots::wait1);
    c.op("wait2", &Loadingdots::wait2);
    c.op("wait3", &Loadingdots::wait3);
}

}  // namespace game
