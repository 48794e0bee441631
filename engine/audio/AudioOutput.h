#pragma once
#include <string>
#include <vector>

namespace eng {

// One sound being heard: what plays, where in it, and how loud.
struct Voice {
    std::string clip;
    float position = 0.0f;  // seconds into the clip
    float volume = 1.0f;    // after the listener volume
    bool loop = false;
};

// Where the sound goes. A front end gives one that plays the voices; each
// frame it gets every voice that is heard, after the listener's pause.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void mix(const std::vector<Voice>& heard) = 0;
};

// Plays nothing; keeps the last frame's voices so they can be read.
class SilentOutput : public AudioOutput {
public:
    void mix(const std::vector<Voice>& heard) override { last_ = heard; }
    const std::vector<Voice>& lastMix() const { return last_; }

private:
    std::vector<Voice> last_;
};

}  // namespace eng
