/*
 * Turns the engine's per-frame list of heard voices into sound on an SDL device. `mix` looks each
 * clip up in the bank, which decodes it on first use, and hands samples and positions to the
 * mixer; SDL's callback then pulls stereo frames out of that mixer on an audio thread. The mutex
 * guards the mixer alone, since the bank is used only from `mix`. Samples are shared, so a playing
 * voice keeps its clip alive.
 */
#include "engine/present/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/audio/AudioAssets.h"
#include "engine/core/World.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace eng {

namespace {

// Walks both strings from the end, ignoring case, so `.OGG` counts as `.ogg`; the length check
// keeps the walk inside `s`.
bool endsWith(const std::string& s, const char* tail) {
    const std::string t(tail);
    if (s.size() < t.size()) return false;
    return std::equal(t.rbegin(), t.rend(), s.rbegin(), [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

// Converts any SDL sample layout to mono floats (SDL's converter, at the file's own
// rate), then to `rate` by linear interpolation, keeping the clip's whole length.
bool convert(const void* data, int bytes, SDL_AudioFormat format, int channels, int srcRate, int rate, Pcm& out) {
    SDL_AudioCVT cvt;
    if (srcRate <= 0 || SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(channels), srcRate, AUDIO_F32SYS, 1, srcRate) < 0)
        return false;
    // SDL converts in place and the data may grow on the way, so the buffer is `len_mult` times
    // the input: 16-bit mono doubles when it becomes floats.
    std::vector<Uint8> buffer(static_cast<std::size_t>(bytes) * static_cast<std::size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(buffer.data(), data, static_cast<std::size_t>(bytes));
    cvt.buf = buffer.data();
    cvt.len = bytes;
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return false;
    const std::size_t n = static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : bytes) / sizeof(float);
    std::vector<float> mono(n);
    std::memcpy(mono.data(), buffer.data(), n * sizeof(float));
    out.rate = rate;
    if (srcRate == rate || n < 2) {
        out.samples = std::move(mono);
        return true;
    }
    // Source samples passed per output sample: 22050 Hz to 44100 gives 0.5, so 1000 samples become
    // 2000 and output 3 reads at 1.5, midway between sources 1 and 2.
    const double step = static_cast<double>(srcRate) / rate;
    const auto frames = static_cast<std::size_t>(static_cast<double>(n) / step);
    out.samples.resize(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        const double at = static_cast<double>(i) * step;
        const auto k = std::min(static_cast<std::size_t>(at), n - 2);
        const auto f = static_cast<float>(at - static_cast<double>(k));
        out.samples[i] = mono[k] + (mono[k + 1] - mono[k]) * f;
    }
    return true;
}

}  // namespace

Pcm decodeSoundFile(const std::string& path, int rate, std::string& error) {
    Pcm pcm;
    if (endsWith(path, ".ogg")) {
        int channels = 0;
        int srcRate = 0;
        short* data = nullptr;
        const int frames = stb_vorbis_decode_filename(path.c_str(), &channels, &srcRate, &data);
        if (frames < 0 || !data || channels <= 0) {
            std::free(data);
            error = "cannot read the Ogg Vorbis file " + path;
            return {};
        }
        // `frames` counts samples per channel: 1000 stereo frames are 4000 bytes.
        const bool ok = convert(data, frames * channels * static_cast<int>(sizeof(short)), AUDIO_S16SYS, channels, srcRate, rate, pcm);
        std::free(data);
        if (!ok) error = "cannot convert " + path + ": " + SDL_GetError();
        return ok ? pcm : Pcm{};
    }
    if (endsWith(path, ".wav")) {
        SDL_AudioSpec format{};
        Uint8* data = nullptr;
        Uint32 bytes = 0;
        if (!SDL_LoadWAV(path.c_str(), &format, &data, &bytes)) {
            error = "cannot read the WAV file " + path + ": " + SDL_GetError();
            return {};
        }
        const bool ok = convert(data, static_cast<int>(bytes), format.format, format.channels, format.freq, rate, pcm);
        SDL_FreeWAV(data);
        if (!ok) error = "cannot convert " + path + ": " + SDL_GetError();
        return ok ? pcm : Pcm{};
    }
    error = "not a WAV or Ogg Vorbis file: " + path;
    return {};
}

std::shared_ptr<const Pcm> ClipBank::samples(const std::string& name) {
    if (auto it = byClip_.find(name); it != byClip_.end()) return it->second;
    std::shared_ptr<const Pcm> pcm;
    if (auto clip = loadAudioClip(world_, name); clip && !clip->file.empty()) {
        std::string error;
        auto decoded = std::make_shared<Pcm>(decodeSoundFile(world_.dataDir() + "/resources/" + clip->file, rate_, error));
        if (!error.empty()) world_.log().warning("sound \"" + name + "\" stays silent: " + error);
        else pcm = std::move(decoded);
    }
    // A null result is stored too, so a clip that fails is not decoded and logged again on each
    // frame.
    byClip_.emplace(name, pcm);
    return pcm;
}

// Rebuilds the playing list from the report, carrying the cursor and `done` over from an old entry
// of the same clip that is near enough. Each old entry can be claimed once, so two voices of one
// clip keep separate cursors. An old entry that no voice claims is dropped.
void VoiceMixer::setVoices(std::vector<MixVoice> voices) {
    // A report this far from where the mixer plays is a seek or a restart.
    const double drift = 0.25 * rate_;
    std::vector<Playing> next;
    next.reserve(voices.size());
    std::vector<bool> taken(playing_.size(), false);
    for (MixVoice& v : voices) {
        if (!v.pcm || v.pcm->samples.empty()) continue;
        const double reported = static_cast<double>(v.position) * rate_;
        const double length = static_cast<double>(v.pcm->samples.size());
        // `length` has to be read before this, since the move empties the pointer in `v`.
        Playing p{std::move(v), reported, false};
        for (std::size_t k = 0; k < playing_.size(); ++k) {
            if (taken[k] || playing_[k].voice.clip != p.voice.clip) continue;
            double d = std::fabs(playing_[k].cursor - reported);
            // A loop's distance may run across its end. With 100000 samples, a cursor at 99000 and
            // a report of 500 are 98500 apart directly but 1500 around the end, within the 11025
            // allowed at 44100 Hz.
            if (p.voice.loop) d = std::min(d, length - d);
            if (d > drift) continue;
            taken[k] = true;
            p.cursor = playing_[k].cursor;
            // Keeps a finished one-shot from sounding again while the engine still reports it near
            // its end.
            p.done = playing_[k].done;
            break;
        }
        next.push_back(std::move(p));
    }
    playing_ = std::move(next);
}

void VoiceMixer::render(float* out, int frames) {
    std::fill(out, out + 2 * frames, 0.0f);
    for (Playing& p : playing_) {
        const std::vector<float>& s = p.voice.pcm->samples;
        const double length = static_cast<double>(s.size());
        for (int i = 0; i < frames && !p.done; ++i) {
            if (p.cursor >= length) {
                if (!p.voice.loop) {
                    p.done = true;
                    break;
                }
                // Taking the remainder, not zero, keeps the place when the cursor is well past the
                // end: 1050 in a clip of 1000 goes on at 50.
                p.cursor = std::fmod(p.cursor, length);
            }
            const float v = s[static_cast<std::size_t>(p.cursor)] * p.voice.volume;
            out[2 * i] += v;
            out[2 * i + 1] += v;
            p.cursor += 1.0;
        }
    }
    // Clamping waits for the whole sum: 0.8 and -0.5 mix to 0.3, while 0.8 and 0.8 are cut to 1.
    for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

namespace {

class SdlAudioOutput : public AudioOutput {
public:
    SdlAudioOutput(World& world, int rate) : bank_(world, rate), mixer_(rate) {}
    ~SdlAudioOutput() override {
        // Closing the device ends the callbacks, which use the mixer and the mutex, before those
        // members are destroyed.
        if (device_ != 0) SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // Opens the device with this output as the callback's data and starts it.
    bool open(World& world) {
        SDL_AudioSpec want{};
        want.freq = mixer_.rate();
        want.format = AUDIO_F32SYS;
        want.channels = 2;
        want.samples = 1024;
        want.callback = &SdlAudioOutput::callback;
        want.userdata = this;
        SDL_AudioSpec have{};
        // No changes allowed: SDL converts to whatever the device wants.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (device_ == 0) {
            world.log().warning(std::string("no sound: ") + SDL_GetError());
            return false;
        }
        SDL_PauseAudioDevice(device_, 0);
        return true;
    }

    void mix(const std::vector<Voice>& heard) override {
        std::vector<MixVoice> voices;
        voices.reserve(heard.size());
        for (const Voice& v : heard) voices.push_back({bank_.samples(v.clip), v.clip, v.position, v.volume, v.loop});
        // The clips are looked up before the lock is taken, so decoding a file does not hold up
        // the audio callback.
        std::lock_guard lock(mutex_);
        mixer_.setVoices(std::move(voices));
    }

private:
    static void callback(void* self, Uint8* stream, int bytes) {
        auto* me = static_cast<SdlAudioOutput*>(self);
        std::lock_guard lock(me->mutex_);
        me->mixer_.render(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
    }

    ClipBank bank_;
    VoiceMixer mixer_;
    SDL_AudioDeviceID device_ = 0;
    std::mutex mutex_;
};

}  // namespace

std::unique_ptr<AudioOutput> makeSdlAudioOutput(World& world) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        world.log().warning(std::string("no sound: ") + SDL_GetError());
        return nullptr;
    }
    auto out = std::make_unique<SdlAudioOutput>(world, 44100);
    // On failure the destructor of `out` quits the audio subsystem started above.
    if (!out->open(world)) return nullptr;
    return out;
}

}  // namespace eng
