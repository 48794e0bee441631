#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Arg.h"
#include "engine/core/Assets.h"

namespace eng {

class World;

// A call by name that a clip makes when its playback passes `time`.
struct AnimationEvent {
    float time = 0.0f;
    std::string function;
    Arg argument;
};

enum class WrapMode { Once, Loop };

// A legacy animation clip: its length, how it ends, and its events in time order.
// The curves it moves are the front end's business.
struct AnimationClip {
    std::string name;
    float length = 0.0f;
    WrapMode wrapMode = WrapMode::Once;
    std::vector<AnimationEvent> events;
};

// From resources/animations/<path>.json:
//   { "length": 2.0, "wrap": "once" | "loop",
//     "events": [ { "time": 1.5, "function": "free1", "argument": 3 } ] }
// The argument is optional: a whole number, a number or a string. A clip's
// name is the last part of its path ("lady/Walk" is "Walk"), so characters
// can each have their own "Walk". Null (and a log line) when missing or bad.
std::shared_ptr<const AnimationClip> loadAnimationClip(World& world, std::string_view path);

template <>
struct AssetLoader<AnimationClip> {
    static constexpr const char* kind = "animation clip";
    static std::shared_ptr<const AnimationClip> load(World& w, std::string_view n) { return loadAnimationClip(w, n); }
};

}  // namespace eng
