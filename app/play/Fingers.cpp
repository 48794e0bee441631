/*
 * Keeps one simulated finger per control path and turns presses, slides and lifts into touches on
 * eng::Input. fingers_ and downAt_ hold the same paths, so whatever adds or removes a finger has
 * to update both.
 */
#include "play/Fingers.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "play/Screen.h"

namespace play {

// The lowest id not in use: with fingers 0 and 2 down it gives 1.
int Fingers::freeFinger() const {
    for (int id = 0;; ++id) {
        bool used = false;
        for (const auto& [path, f] : fingers_) used = used || f == id;
        if (!used) return id;
    }
}

bool Fingers::press(const std::string& path, const std::string& camera, std::string& why) {
    eng::GameObject* g = findPath(world_, path);
    if (!g) {
        why = "there is no object \"" + path + "\"";
        return false;
    }
    // The point is found before an earlier finger on this path is lifted, so a failed press leaves
    // that finger down.
    std::optional<eng::Vec2> at = screenPointOf(world_, *g, camera, why);
    if (!at) return false;
    if (isPressing(path)) release(path);
    const int f = freeFinger();
    world_.service<eng::Input>().beginTouch(f, *at);
    fingers_[path] = f;
    downAt_[path] = *at;
    return true;
}

bool Fingers::release(const std::string& path) {
    auto it = fingers_.find(path);
    if (it == fingers_.end()) return false;
    world_.service<eng::Input>().endTouch(it->second);
    downAt_.erase(path);  // before the finger's entry: `path` may be that entry's own key
    fingers_.erase(it);
    return true;
}

bool Fingers::slide(const std::string& path, eng::Vec2 offset) {
    auto it = fingers_.find(path);
    if (it == fingers_.end()) return false;
    // Counted from the landing point, so repeated calls do not add up.
    world_.service<eng::Input>().moveTouch(it->second, downAt_[path] + offset);
    return true;
}

void Fingers::releaseAll() {
    while (!fingers_.empty()) release(fingers_.begin()->first);
}

}  // namespace play
