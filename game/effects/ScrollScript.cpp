/*
 * Moves its object every frame by an amount scaled with frame time, so the pace does not depend on
 * the frame rate.
 */
#include "game/effects/ScrollScript.h"

#include "engine/core/Register.h"

namespace game {

void ScrollScript::update() {
    const float dt = time().deltaTime();
    // With the default speed 3 and direction -1, a frame of 0.02 seconds moves x by -0.06.
    transform()->translate({speed.x * direction.x * dt, speed.y * direction.y * dt, 0});
}

ENG_COMPONENT(ScrollScript, eng::Behaviour) {
    c.field("speed", &ScrollScript::speed);
    c.field("direction", &ScrollScript::direction);
}

}  // namespace game
