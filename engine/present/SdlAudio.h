#pragma once
// Sound for a desktop build: the voices the engine hears each frame, played
// through an SDL audio device. The mixing itself (`VoiceMixer`) knows nothing of
// SDL, so it can be run and checked without a device.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace eng {

class World;

// A clip's samples: mono floats at the mixer's rate.
struct Pcm {
    int rate = 0;
    std::vector<float> samples;
    float seconds() const { return rate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(rate) : 0.0f; }
};

// Decodes a WAV or an Ogg Vorbis file to mono at `rate`; empty (and `error` set)
// when the file is missing or cannot be read.
Pcm decodeSoundFile(const std::string& path, int rate, std::string& error);

// Decoded clips by file, each read once. A file that fails is logged once and stays silent.
class ClipBank {
public:
    ClipBank(World& world, int rate) : world_(world), rate_(rate) {}
    // The samples of the clip asset `name`; null when it has none.
    std::shared_ptr<const Pcm> samples(const std::string& name);

private:
    World& world_;
    int rate_;
    std::map<std::string, std::shared_ptr<const Pcm>, std::less<>> byClip_;
};

// What the mixer plays: a voice of the frame with its samples.
struct MixVoice {
    std::shared_ptr<const Pcm> pcm;
    std::string clip;
    float position = 0.0f;  // seconds, as the engine last reported it
    float volume = 1.0f;
    bool loop = false;
};

// Mixes the frame's voices into interleaved stereo floats. The engine reports
// each voice's place once a frame; between reports the mixer plays on from where
// it was, and it follows a report only when the two have drifted apart (a seek,
// a restart), so frame-rate jitter does not click.
class VoiceMixer {
public:
    explicit VoiceMixer(int rate) : rate_(rate) {}
    int rate() const { return rate_; }
    // The voices heard this frame; a voice not in the list falls silent.
    void setVoices(std::vector<MixVoice> voices);
    // Adds nothing to and fills `frames` stereo frames of `out` (2 × frames floats).
    void render(float* out, int frames);

private:
    struct Playing {
        MixVoice voice;
        double cursor = 0.0;  // samples into the clip
        bool done = false;
    };
    int rate_;
    std::vector<Playing> playing_;
};

// The engine's audio output on an SDL device. Null when no device opens
// (no sound card, SDL_AUDIODRIVER set to a driver that is not there).
std::unique_ptr<AudioOutput> makeSdlAudioOutput(World& world);

}  // namespace eng
