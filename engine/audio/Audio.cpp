/*
 * Keeps the list of sources that have something to play, advances them each frame and passes the
 * resulting voices to the output. Sources join through track() and leave in beginFrame(), where
 * the tracked flag is cleared so that they can join again.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"

namespace eng {

Audio::Audio(World& world) : world_(world), output_(std::make_unique<SilentOutput>()) {}

void Audio::track(AudioSource& source) {
    if (source.state_.tracked) return;
    source.state_.tracked = true;
    playing_.emplace_back(&source);
}

void Audio::beginFrame() {
    float dt = world_.time().unscaledDeltaTime();
    std::vector<Voice> heard;
    std::erase_if(playing_, [&](const Ref<AudioSource>& r) {
        AudioSource* s = r.get();
        if (!s) return true;
        bool held = s->heldByListener();
        // A held source advances by 0: its time stands still, yet a stopped one still leaves the
        // list.
        bool still = s->advance(held ? 0.0f : dt);
        if (!still) {
            s->state_.tracked = false;
            return true;
        }
        if (held) return false;
        float v = s->effectiveVolume();
        // The clip is set here, since advance() stops a source without one.
        if (s->isPlaying()) heard.push_back({s->clip->name, s->state_.time, v, s->loop});
        for (const auto& o : s->state_.oneShots) heard.push_back({o.clip->name, o.time, v * o.volumeScale, false});
        return false;
    });
    output_->mix(heard);
}

}  // namespace eng
