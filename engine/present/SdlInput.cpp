/*
 * Translates SDL events into calls on the Input service. `apply` takes one event at a time and
 * remembers two things between events: which arrow keys are down, and which small id each SDL
 * finger holds. `applyTilt` turns the arrow state into an acceleration, so it belongs after the
 * frame's events. Mouse and finger places go through `toScreen`, which relies on the sizes last
 * given to `setScreen`.
 */
#include "engine/present/SdlInput.h"

#include <SDL.h>

#include "engine/input/Input.h"

namespace eng {

namespace {

// Letters and digits need `Key` to run in the same unbroken order as SDL's codes: SDLK_c is SDLK_a
// + 2 and becomes Key::A + 2. `Key::Count` means the key has no counterpart.
Key keyOf(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Alpha0) + (k - SDLK_0));
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;  // the back key
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_SPACE: return Key::Space;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_TAB: return Key::Tab;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_RSHIFT: return Key::RightShift;
        case SDLK_LCTRL: return Key::LeftControl;
        case SDLK_RCTRL: return Key::RightControl;
        case SDLK_LALT: return Key::LeftAlt;
        case SDLK_RALT: return Key::RightAlt;
        case SDLK_UP: return Key::UpArrow;
        case SDLK_DOWN: return Key::DownArrow;
        case SDLK_LEFT: return Key::LeftArrow;
        case SDLK_RIGHT: return Key::RightArrow;
        default: return Key::Count;
    }
}

// SDL counts left, middle, right; the input takes left 0, right 1, middle 2, and -1 marks a button
// it is not given.
int buttonOf(Uint8 b) { return b == SDL_BUTTON_LEFT ? 0 : b == SDL_BUTTON_RIGHT ? 1 : b == SDL_BUTTON_MIDDLE ? 2 : -1; }

}  // namespace

int SdlInput::finger(std::int64_t sdlFinger, bool create) {
    if (auto it = fingers_.find(sdlFinger); it != fingers_.end()) return it->second;
    if (!create) return -1;
    int id = 0;  // the lowest id no finger holds, as a phone numbers them
    // Tries 0, 1, 2 and so on: with 0 and 2 held it settles on 1. The break comes before the
    // loop's `++id`, so the free number itself is returned.
    for (bool taken = true; taken; ++id) {
        taken = false;
        for (auto& [f, i] : fingers_) taken = taken || i == id;
        if (!taken) break;
    }
    fingers_[sdlFinger] = id;
    return id;
}

bool SdlInput::apply(const SDL_Event& e, Input& in) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = e.type == SDL_KEYDOWN;
            switch (e.key.keysym.sym) {
                case SDLK_LEFT: left_ = down, tiltChanged_ = true; break;
                case SDLK_RIGHT: right_ = down, tiltChanged_ = true; break;
                case SDLK_UP: up_ = down, tiltChanged_ = true; break;
                case SDLK_DOWN: down_ = down, tiltChanged_ = true; break;
                default: break;
            }
            // A repeat is not a new press, so it is not passed on, yet it still counts as input.
            if (e.key.repeat) return true;
            const Key k = keyOf(e.key.keysym.sym);
            if (k == Key::Count) return false;
            if (down) in.pressKey(k);
            else in.releaseKey(k);
            return true;
        }
        case SDL_TEXTINPUT: in.typeText(e.text.text); return true;
        // Touches come as fingers; the copies SDL makes of them as mouse events are left out,
        // since the input layer drives the mouse from the first finger itself.
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            in.moveMouse(toScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return true;
            const int b = buttonOf(e.button.button);
            if (b < 0) return false;
            // The pointer moves before the button changes, so the click lands at the event's own
            // place.
            in.moveMouse(toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            if (e.type == SDL_MOUSEBUTTONDOWN) in.pressMouse(b);
            else in.releaseMouse(b);
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger places are fractions of the window.
            const Vec2 at = toScreen(e.tfinger.x * points_.x, e.tfinger.y * points_.y);
            // Only a finger going down may claim an id; motion or lifting of an unknown finger
            // gives -1 and is dropped.
            const int id = finger(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id < 0) return true;
            if (e.type == SDL_FINGERDOWN) in.beginTouch(id, at);
            else if (e.type == SDL_FINGERMOTION) in.moveTouch(id, at);
            else {
                in.endTouch(id);
                // Forgetting the finger frees its id for a later touch.
                fingers_.erase(e.tfinger.fingerId);
            }
            return true;
        }
        default: return false;
    }
}

void SdlInput::applyTilt(Input& in) {
    // Only arrow changes tilt, so a tilt set otherwise (a play script) stays.
    if (!tiltChanged_) return;
    tiltChanged_ = false;
    // Held flat the device reads (0, 0, -1); an arrow leans it half way over.
    const float x = (right_ ? 0.5f : 0.0f) - (left_ ? 0.5f : 0.0f);
    // Opposite arrows cancel. Right and up together give (0.5, 0.5, -1); letting go of both sends
    // (0, 0, -1), as a release sets the flag too.
    const float y = (up_ ? 0.5f : 0.0f) - (down_ ? 0.5f : 0.0f);
    in.setAcceleration({x, y, -1.0f});
}

}  // namespace eng
