#pragma once
#include <algorithm>
#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Service.h"
#include "engine/input/Key.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{0, 0};       // screen pixels
    Vec2 deltaPosition{0, 0};  // since the last frame
    TouchPhase phase = TouchPhase::Began;
};

// What the player's devices report: touches, mouse, keys, named axes and tilt.
//
// Front ends and tests inject events (press, release, move, touch); they take
// effect in order at the start of the next frame, so "down this frame" and
// "up this frame" hold for exactly one frame. Axis values and tilt are levels,
// not events: they apply at once and stay until changed.
class Input : public Service {
public:
    static constexpr int kMouseButtons = 3;

    explicit Input(World&) {}

    // Keys.
    bool getKey(Key k) const { return keys_[index(k)].held; }
    bool getKeyDown(Key k) const { return keys_[index(k)].down; }
    bool getKeyUp(Key k) const { return keys_[index(k)].up; }
    // By name ("escape", "left", "a"); an unknown name reads false.
    bool getKey(std::string_view name) const;
    bool getKeyDown(std::string_view name) const;
    bool getKeyUp(std::string_view name) const;

    // Mouse: button 0 primary, 1 secondary, 2 middle.
    Vec3 mousePosition() const { return {mouse_.x, mouse_.y, 0.0f}; }
    bool getMouseButton(int b) const { return valid(b) && buttons_[b].held; }
    bool getMouseButtonDown(int b) const { return valid(b) && buttons_[b].down; }
    bool getMouseButtonUp(int b) const { return valid(b) && buttons_[b].up; }
    // True while the primary button state comes from a touch (see simulateMouseWithTouches).
    bool mouseFromTouch() const { return mouseTouch_ >= 0 || mouseTouchEnded_; }

    // Touches of this frame; ended ones are seen for one frame, then removed.
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch* touch(int i) const;

    // Named axes, written by their providers (the on-screen joystick); 0 when unknown.
    float getAxis(std::string_view name) const;
    void setAxis(std::string_view name, float value);

    // Device tilt: gravity in the device's frame, in g.
    Vec3 acceleration() const { return acceleration_; }
    void setAcceleration(const Vec3& a) { acceleration_ = a; }

    bool cursorVisible() const { return cursorVisible_; }
    void setCursorVisible(bool on) { cursorVisible_ = on; }

    // The first touch also moves and presses the primary mouse button, so
    // that mouse-reading code works on a touch screen.
    bool simulateMouseWithTouches = true;

    // Injection.
    void pressKey(Key k) { push(Event::KeyPress, static_cast<int>(k)); }
    void releaseKey(Key k) { push(Event::KeyRelease, static_cast<int>(k)); }
    void moveMouse(Vec2 p) { push(Event::MouseMove, 0, p); }
    void pressMouse(int button = 0) { push(Event::MousePress, button); }
    void releaseMouse(int button = 0) { push(Event::MouseRelease, button); }
    void beginTouch(int fingerId, Vec2 p) { push(Event::TouchBegin, fingerId, p); }
    void moveTouch(int fingerId, Vec2 p) { push(Event::TouchMove, fingerId, p); }
    void endTouch(int fingerId) { push(Event::TouchEnd, fingerId); }
    void cancelTouch(int fingerId) { push(Event::TouchCancel, fingerId); }
    // Characters typed on the keyboard, seen in inputString() for one frame.
    void typeText(std::string text) { push(Event::Text, 0, {0, 0}, std::move(text)); }

    // The characters typed this frame.
    const std::string& inputString() const { return inputString_; }

    void beginFrame() override;

private:
    struct State {
        bool held = false, down = false, up = false;
        void press() {
            if (!held) down = true;
            held = true;
        }
        void release() {
            if (held) up = true;
            held = false;
        }
    };
    struct Event {
        enum Kind { KeyPress, KeyRelease, MouseMove, MousePress, MouseRelease, TouchBegin, TouchMove, TouchEnd, TouchCancel, Text };
        Kind kind;
        int code = 0;  // key, button or finger
        Vec2 pos{0, 0};
        std::string text;
    };
    void push(Event::Kind kind, int code = 0, Vec2 pos = {0, 0}, std::string text = {}) {
        queue_.push_back({kind, code, pos, std::move(text)});
    }
    // Anything out of range reads the spare last slot, which is never pressed.
    static std::size_t index(Key k) { return std::min(static_cast<std::size_t>(k), kKeyCount); }
    static bool valid(int b) { return b >= 0 && b < kMouseButtons; }
    // False when the event must wait for the next frame.
    bool apply(const Event& e);
    Touch* findTouch(int fingerId);

    std::array<State, kKeyCount + 1> keys_{};
    std::array<State, kMouseButtons> buttons_{};
    Vec2 mouse_{0, 0};
    int mouseTouch_ = -1;          // finger that drives the mouse
    bool mouseTouchEnded_ = false;  // that finger lifted this frame
    std::vector<Touch> touches_;
    std::map<std::string, float, std::less<>> axes_;
    Vec3 acceleration_{0, 0, -1};
    bool cursorVisible_ = true;
    std::string inputString_;
    std::deque<Event> queue_;
};

}  // namespace eng
