/*
 * Changes the screen size only when both sides are positive, which keeps aspect() from dividing by
 * zero.
 */
#include "engine/render/Screen.h"

#include "engine/core/World.h"

namespace eng {

void Screen::setSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        world_.log().errorf("screen size {}x{} refused: both sides must be positive", width, height);
        return;
    }
    width_ = width;
    height_ = height;
}

}  // namespace eng
