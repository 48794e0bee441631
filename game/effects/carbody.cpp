/*
 * Three timed steps form a ring: each hides one car, shows the next and schedules the following
 * step by name.
 */
#include "game/effects/carbody.h"

#include "engine/core/Register.h"
#include "game/effects/EffectHelpers.h"

namespace game {

void carbody::start() { invoke("wait", 20); }

void carbody::swap(int off, int on, const char* next) {
    setActive(cars[off], false);
    setActive(cars[on], true);
    invoke(next, 30);
}

void carbody::wait() { swap(0, 1, "wait1"); }
void carbody::wait1() { swap(1, 2, "wait2"); }
void carbody::wait2() { swap(2, 0, "wait"); }

ENG_COMPONENT(carbody, eng::Behaviour) {
    c.field("cars", &carbody::cars);
    // These names are the strings passed to invoke, so a renamed step must change in both places.
    c.op("wait", &carbody::wait);
    c.op("wait1", &carbody::wait1);
    c.op("wait2", &carbody::wait2);
}

}  // namespace game
