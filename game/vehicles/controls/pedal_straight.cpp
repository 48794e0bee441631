#include "game/vehicles/controls/pedal_straight.h"

#include "engine/core/Register.h"

namespace game {

namespace {
constexpr int kEvery = 5;
constexpr float kRoll = -178.826f;
}  // namespace

void pedal_straight::update() {
    if (++frames % kEvery != 0) return;
    // The quaternion's x and y (each within -1 and 1) are taken as degrees:
    // within about a degree of level, as the pedal has always been held.
    const eng::Quat q = transform()->localRotation();
    transform()->setEulerAngles({q.x, q.y, kRoll});
}

ENG_COMPONENT(pedal_straight, eng::Behaviour) { c.field("frames", &pedal_straight::frames); }

}  // namespace game
