#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Behaviour.h"

namespace eng {

// Plays legacy clips by name on its object, one at a time, on game time. A
// clip's events call the named operation on every component of the object
// when playback passes their time.
class Animation : public Behaviour {
public:
    std::shared_ptr<const AnimationClip> clip;  // the default clip
    std::vector<std::shared_ptr<const AnimationClip>> clips;
    bool playAutomatically = true;  // play the default clip when enabled

    // Plays the default clip; false when there is none.
    bool play();
    // Plays the clip of that name, stopping any other; a clip that already
    // plays goes on without restarting. False (and a log line) for an unknown name.
    bool play(std::string_view name);
    void stop();
    void stop(std::string_view name);
    bool isPlaying() const { return current_ != nullptr; }
    bool isPlaying(std::string_view name) const;
    // Seconds into the playing clip (0 when none plays).
    float playbackTime() const { return time_; }

    // The default clip or one of the list by name; null if none has it.
    std::shared_ptr<const AnimationClip> getClip(std::string_view name) const;

    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void begin(std::shared_ptr<const AnimationClip> c);
    // Fires the events in [from, to] (from excluded unless `inclusive`); false when one changed what plays.
    bool fire(float from, float to, bool inclusive);
    std::shared_ptr<const AnimationClip> current_;
    float time_ = 0.0f;
    bool fresh_ = false;  // no step taken since the clip started: events at its very start are due
    std::uint64_t generation_ = 0;
};

}  // namespace eng
