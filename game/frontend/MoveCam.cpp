/*
 * Orbits the camera by the change in pointer x since the previous frame, forgetting the drag as
 * soon as the button is up.
 */
#include "game/frontend/MoveCam.h"

#include "engine/core/Register.h"
#include "engine/input/Input.h"

namespace game {

void MoveCam::update() {
    const eng::Input& input = world().service<eng::Input>();
    if (!input.getMouseButton(0)) {
        dragging_ = false;
        return;
    }
    const float x = input.mousePosition().x;
    // The press itself turns nothing: only movement after it counts.
    if (dragging_ && x != lastX_)
        transform()->rotateAround(pivot, eng::axis::up, (x - lastX_) * degreesPerPixel);
    // A press at x 100 is only recorded; 110 next frame turns 2 degrees at the default 0.2.
    dragging_ = true;
    lastX_ = x;
}

ENG_COMPONENT(MoveCam, eng::Behaviour) {
    c.field("pivot", &MoveCam::pivot);
    c.field("degreesPerPixel", &MoveCam::degreesPerPixel);
}

}  // namespace game
