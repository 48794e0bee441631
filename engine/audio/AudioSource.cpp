/*
 * Runs the playback state of one source: a main clip that can pause and loop, and any number of
 * one-shots beside it. Starting either one registers the source with the Audio service, whose
 * beginFrame() then calls advance() until it returns false. Volume is worked out anew on each
 * call, so changes to the mixer or listener are heard in the next mix.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioAssets.h"
#include "engine/core/Register.h"

namespace eng {

bool AudioSource::canPlay() {
    if (!isActiveAndEnabled()) {
        log().warningf("cannot play the audio source of {}: it is disabled or inactive", name());
        return false;
    }
    return true;
}

void AudioSource::play() {
    if (!clip) {
        log().warningf("the audio source of {} has no clip to play", name());
        return;
    }
    if (!canPlay()) return;
    state_.playing = true;
    state_.paused = false;
    state_.time = 0.0f;
    // Does nothing if the source is already listed, so a restart doesn't advance it twice per
    // frame.
    world().service<Audio>().track(*this);
}

void AudioSource::stop() {
    // One-shots play on, and the source stays tracked until advance() finds nothing left.
    state_.playing = false;
    state_.paused = false;
    state_.time = 0.0f;
}

void AudioSource::pause() {
    if (state_.playing) state_.paused = true;
}

void AudioSource::unPause() { state_.paused = false; }

void AudioSource::playOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    if (!oneShot || !canPlay()) return;
    state_.oneShots.push_back({std::move(oneShot), volumeScale, 0.0f});
    world().service<Audio>().track(*this);
}

bool AudioSource::heldByListener() const {
    if (ignoreListenerPause) return false;
    // findService() may give null; the source then counts as not held.
    const Audio* a = world().findService<Audio>();
    return a && a->listenerPaused();
}

float AudioSource::effectiveVolume() const {
    if (mute) return 0.0f;
    const Audio* a = world().findService<Audio>();
    float listener = ignoreListenerVolume || !a ? 1.0f : a->listenerVolume();
    return volume * listener * groupGain();
}

float AudioSource::groupGain() const {
    if (!mixer || mixerGroup.empty()) return 1.0f;
    const std::optional<float> db = mixer->getFloat(mixerGroup);
    if (!db) return 1.0f;
    // The formula would still give 0.0001 at -80 dB, so silence needs its own case.
    if (*db <= -80.0f) return 0.0f;
    // 0 dB gives 1, -20 dB gives 0.1, and the cap at 20 dB limits the gain to 10.
    return std::pow(10.0f, std::min(*db, 20.0f) / 20.0f);
}

bool AudioSource::advance(float dt) {
    if (isPlaying()) {
        state_.time += dt;
        float len = clip ? clip->length : 0.0f;
        if (state_.time >= len) {
            // Keeps the overshoot: with a length of 2.5, time 2.6 wraps to 0.1. A length of 0
            // can't wrap and stops instead.
            if (loop && len > 0.0f) state_.time = std::fmod(state_.time, len);
            else stop();
        }
    }
    // One-shots move on even while the main clip is paused.
    std::erase_if(state_.oneShots, [&](OneShot& o) {
        o.time += dt;
        return o.time >= o.clip->length;
    });
    return state_.playing || !state_.oneShots.empty();
}

void AudioSource::onEnable() {
    // Testing the clip here avoids the warning play() logs without one.
    if (playOnAwake && clip) play();
}

void AudioSource::onDisable() {
    stop();
    // stop() leaves one-shots alone, so they are cleared here to silence the source.
    state_.oneShots.clear();
}

ENG_COMPONENT(AudioSource, Behaviour) {
    c.field("clip", &AudioSource::clip);
    c.field("volume", &AudioSource::volume);
    c.field("loop", &AudioSource::loop);
    c.field("playOnAwake", &AudioSource::playOnAwake);
    c.field("mute", &AudioSource::mute);
    c.field("ignoreListenerPause", &AudioSource::ignoreListenerPause);
    c.field("ignoreListenerVolume", &AudioSource::ignoreListenerVolume);
    c.field("mixer", &AudioSource::mixer);
    c.field("mixerGroup", &AudioSource::mixerGroup);
}

}  // namespace eng
