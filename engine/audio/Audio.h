#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Ref.h"
#include "engine/core/Service.h"

namespace eng {

class World;
class AudioSource;

// The world's sound: the listener's pause and volume (they hold across scene
// loads), the output backend, and the device's vibration.
class Audio : public Service {
public:
    explicit Audio(World& world);

    bool listenerPaused() const { return listenerPaused_; }
    void setListenerPaused(bool on) { listenerPaused_ = on; }
    float listenerVolume() const { return listenerVolume_; }
    void setListenerVolume(float v) { listenerVolume_ = v; }

    // Vibrates the device once; without a device the vibrations are only counted.
    void vibrate() { ++vibrations_; }
    int vibrations() const { return vibrations_; }

    // The backend that plays what is heard; silent until a front end sets one.
    void setOutput(std::unique_ptr<AudioOutput> output) { output_ = std::move(output); }
    AudioOutput& output() { return *output_; }

    // Advances the playing sources by the frame's real time and hands what is heard to the output.
    void beginFrame() override;

    void track(AudioSource& source);

private:
    World& world_;
    bool listenerPaused_ = false;
    float listenerVolume_ = 1.0f;
    int vibrations_ = 0;
    std::unique_ptr<AudioOutput> output_;
    std::vector<Ref<AudioSource>> playing_;
};

}  // namespace eng
