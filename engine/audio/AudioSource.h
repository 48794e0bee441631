#pragma once
#include <memory>
#include <vector>

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Behaviour.h"

namespace eng {

class Audio;

// Plays a clip on its object. Playback runs on real time, so sound goes on
// while game time stands still; the listener's pause holds every source that
// does not ignore it, and the listener's volume scales those that do not ignore that.
class AudioSource : public Behaviour {
public:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    bool loop = false;
    bool playOnAwake = true;  // plays each time the source becomes enabled on an active object
    bool mute = false;
    bool ignoreListenerPause = false;
    bool ignoreListenerVolume = false;
    // The mixer group the source plays through: the exposed parameter `mixerGroup` of
    // `mixer`, in decibels (0 full, -80 or less silent), scales what is heard.
    std::shared_ptr<AudioMixer> mixer;
    std::string mixerGroup;

    // Plays the clip from its start (again, if it was playing).
    void play();
    void stop();
    // Holds the clip where it is; unPause goes on from there.
    void pause();
    void unPause();
    // Plays a clip once beside whatever the source plays; it does not count as playing.
    void playOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1.0f);

    // The clip was started and has not ended, been stopped or been paused by
    // this source. The listener's pause does not change it.
    bool isPlaying() const { return state_.playing && !state_.paused; }
    bool isPaused() const { return state_.playing && state_.paused; }
    // Seconds into the clip.
    float playbackTime() const { return state_.time; }
    // The listener is paused and this source obeys it.
    bool heldByListener() const;
    // How loud the source is heard: its volume after mute, its mixer group and the listener volume.
    float effectiveVolume() const;
    // What the mixer group makes of the volume (1 without a group).
    float groupGain() const;
    std::size_t oneShotsPlaying() const { return state_.oneShots.size(); }

    void onEnable() override;
    void onDisable() override;

private:
    friend class Audio;
    struct OneShot {
        std::shared_ptr<const AudioClip> clip;
        float volumeScale = 1.0f;
        float time = 0.0f;
    };
    // Playback is not copied with the source: a copy starts silent.
    struct Playback {
        bool playing = false;
        bool paused = false;
        bool tracked = false;  // in the Audio service's list of sources to advance
        float time = 0.0f;
        std::vector<OneShot> oneShots;
        Playback() = default;
        Playback(const Playback&) {}
        Playback& operator=(const Playback&) { return *this; }
    };
    bool canPlay();
    // Advances playback by `dt` seconds; false once nothing plays any more.
    bool advance(float dt);
    Playback state_;
};

}  // namespace eng
