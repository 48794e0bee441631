#pragma once
// SDL's events as the player's devices: mouse, touch fingers, keys and typed
// text go into the Input service through its injection, as play scripts do.
#include <cstdint>
#include <map>

#include "engine/core/Math.h"

union SDL_Event;

namespace eng {

class Input;

class SdlInput {
public:
    // Window points and the screen's pixels may differ (high-density displays):
    // the window's size in points and the screen's in pixels.
    void setScreen(Vec2 points, Vec2 pixels) {
        points_ = points;
        pixels_ = pixels;
    }

    // Hands one event to the input; false when the event is not input.
    bool apply(const SDL_Event& e, Input& in);

    // The arrow keys tilt the device, for the levels steered by tilting.
    void applyTilt(Input& in);

private:
    // Window points (origin top left) to screen pixels (origin bottom left).
    Vec2 toScreen(float x, float y) const {
        const Vec2 s{points_.x > 0 ? pixels_.x / points_.x : 1.0f, points_.y > 0 ? pixels_.y / points_.y : 1.0f};
        return {x * s.x, pixels_.y - y * s.y};
    }
    int finger(std::int64_t sdlFinger, bool create);

    Vec2 points_{1280, 720};
    Vec2 pixels_{1280, 720};
    std::map<std::int64_t, int> fingers_;  // SDL finger to the game's small finger ids
    bool left_ = false, right_ = false, up_ = false, down_ = false;
    bool tiltChanged_ = false;
};

}  // namespace eng
