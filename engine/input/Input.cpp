/*
 * Turns the queue of injected device events into the per-frame state that scripts poll. beginFrame
 * clears the one-frame flags, drops finished touches, then feeds queued events to apply, which
 * updates keys, buttons, touches and the mouse until the queue is empty or an event has to wait.
 * Queries by name are resolved to a Key first and then read the same slots as the enum versions.
 */
#include "engine/input/Input.h"

#include <array>

namespace eng {

namespace {
constexpr std::array<std::string_view, kKeyCount> kKeyNames = {
#define ENG_KEY_NAME(k, n) n,
    ENG_KEYS(ENG_KEY_NAME)
#undef ENG_KEY_NAME
};
}  // namespace

Key keyFromName(std::string_view name) {
    for (std::size_t i = 0; i < kKeyCount; ++i)
        if (kKeyNames[i] == name) return static_cast<Key>(i);
    // index() maps Key::Count to the spare slot behind the real keys, so a query with an unknown
    // name still stays inside keys_.
    return Key::Count;
}

std::string_view keyName(Key k) {
    auto i = static_cast<std::size_t>(k);
    return i < kKeyCount ? kKeyNames[i] : std::string_view{};
}

bool Input::getKey(std::string_view name) const { return getKey(keyFromName(name)); }
bool Input::getKeyDown(std::string_view name) const { return getKeyDown(keyFromName(name)); }
bool Input::getKeyUp(std::string_view name) const { return getKeyUp(keyFromName(name)); }

const Touch* Input::touch(int i) const {
    return i >= 0 && i < touchCount() ? &touches_[static_cast<std::size_t>(i)] : nullptr;
}

float Input::getAxis(std::string_view name) const {
    auto it = axes_.find(name);
    return it == axes_.end() ? 0.0f : it->second;
}

void Input::setAxis(std::string_view name, float value) {
    auto it = axes_.find(name);
    if (it == axes_.end()) axes_.emplace(std::string(name), value);
    else it->second = value;
}

Touch* Input::findTouch(int fingerId) {
    for (Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

void Input::beginFrame() {
    // Only the edges are cleared; held carries over until a release event is applied.
    for (State& s : keys_) s.down = s.up = false;
    for (State& s : buttons_) s.down = s.up = false;
    mouseTouchEnded_ = false;
    inputString_.clear();
    // This must come before the queue runs: a finger id that ended last frame would otherwise
    // still be found, and its new TouchBegin ignored.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
    // Events apply in the order they came; one that has to wait holds back the rest.
    while (!queue_.empty() && apply(queue_.front())) queue_.pop_front();
}

bool Input::apply(const Event& e) {
    switch (e.kind) {
        case Event::KeyPress: keys_[index(static_cast<Key>(e.code))].press(); break;
        case Event::KeyRelease: keys_[index(static_cast<Key>(e.code))].release(); break;
        case Event::MouseMove: mouse_ = e.pos; break;
        case Event::Text: inputString_ += e.text; break;
        case Event::MousePress:
            if (valid(e.code)) buttons_[e.code].press();
            break;
        case Event::MouseRelease:
            if (valid(e.code)) buttons_[e.code].release();
            break;
        case Event::TouchBegin:
            if (findTouch(e.code)) break;
            touches_.push_back({e.code, e.pos, {0, 0}, TouchPhase::Began});
            // A finger takes over the mouse only if no other finger drives it and the primary
            // button is not already held.
            if (simulateMouseWithTouches && mouseTouch_ < 0 && !buttons_[0].held) {
                mouseTouch_ = e.code;
                mouse_ = e.pos;
                buttons_[0].press();
            }
            break;
        case Event::TouchMove:
            if (Touch* t = findTouch(e.code)) {
                // Moves within one frame add up: steps of 3 and 4 pixels give a delta of 7.
                t->deltaPosition += e.pos - t->position;
                t->position = e.pos;
                if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
                if (e.code == mouseTouch_) mouse_ = e.pos;
            }
            break;
        case Event::TouchEnd:
        case Event::TouchCancel:
            if (Touch* t = findTouch(e.code)) {
                // Every touch is seen beginning in a frame of its own.
                if (t->phase == TouchPhase::Began) return false;
                // A begin and an end queued together take two frames: the first shows Began and
                // leaves the end queued, the next beginFrame makes the touch Stationary and the
                // end then applies.
                t->phase = e.kind == Event::TouchEnd ? TouchPhase::Ended : TouchPhase::Canceled;
                if (e.code == mouseTouch_) {
                    buttons_[0].release();
                    mouseTouch_ = -1;
                    // mouseTouch_ is already -1 here, so this flag keeps mouseFromTouch() true for
                    // the frame in which the button's up edge is visible.
                    mouseTouchEnded_ = true;
                }
            }
            break;
    }
    return true;
}

}  // namespace eng
