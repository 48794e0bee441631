#pragma once
// Fingers on the touch screen, each pressing one control.
#include <map>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace eng {
class World;
}

namespace play {

class Fingers {
public:
    explicit Fingers(eng::World& world) : world_(world) {}

    // Puts a finger down on the control at `path`. False, with `why`, when the
    // control shows nowhere on the screen: the finger then touches nothing.
    bool press(const std::string& path, const std::string& camera, std::string& why);
    // Lifts the finger on `path`; false when none is on it.
    bool release(const std::string& path);
    // Slides the finger on `path` to `offset` pixels from where it went down; false when none is on it.
    bool slide(const std::string& path, eng::Vec2 offset);
    bool isPressing(const std::string& path) const { return fingers_.count(path) > 0; }
    void releaseAll();

private:
    int freeFinger() const;
    eng::World& world_;
    std::map<std::string, int> fingers_;  // control path to finger id
    std::map<std::string, eng::Vec2> downAt_;  // control path to where its finger went down
};

}  // namespace play
