// Sound output: decoding, the mixer's following of the engine's voices, and a
// run through SDL's disk driver that writes what a device would have played.
#include "engine/present/SdlAudio.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <numeric>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioAssets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "support/TestWorld.h"

namespace {

// A 16-bit PCM WAV of `seconds` of a sine, with `channels` equal channels.
std::string sineWav(int rate, int channels, float seconds, float freq, float amplitude) {
    const int frames = static_cast<int>(seconds * rate);
    std::string data;
    for (int i = 0; i < frames; ++i) {
        const auto v = static_cast<std::int16_t>(amplitude * 32767.0f * std::sin(2.0f * 3.14159265f * freq * i / rate));
        for (int c = 0; c < channels; ++c) data.append(reinterpret_cast<const char*>(&v), 2);
    }
    auto u32 = [](std::uint32_t x) { return std::string(reinterpret_cast<const char*>(&x), 4); };
    auto u16 = [](std::uint16_t x) { return std::string(reinterpret_cast<const char*>(&x), 2); };
    const auto block = static_cast<std::uint16_t>(2 * channels);
    return "RIFF" + u32(static_cast<std::uint32_t>(36 + data.size())) + "WAVEfmt " + u32(16) + u16(1) +
           u16(static_cast<std::uint16_t>(channels)) + u32(static_cast<std::uint32_t>(rate)) +
           u32(static_cast<std::uint32_t>(rate) * block) + u16(block) + u16(16) + "data" +
           u32(static_cast<std::uint32_t>(data.size())) + data;
}

float peak(const std::vector<float>& s, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    float m = 0.0f;
    for (std::size_t i = from; i < std::min(to, s.size()); ++i) m = std::max(m, std::fabs(s[i]));
    return m;
}

// Sample k is (k + 1) / 1000, so a value read back names its place.
std::shared_ptr<eng::Pcm> ramp(int n) {
    auto p = std::make_shared<eng::Pcm>();
    p->rate = 100;
    for (int i = 0; i < n; ++i) p->samples.push_back(static_cast<float>(i + 1) / 1000.0f);
    return p;
}

// The left channel of `frames` rendered frames.
std::vector<float> left(eng::VoiceMixer& m, int frames) {
    std::vector<float> out(2 * static_cast<std::size_t>(frames));
    m.render(out.data(), frames);
    std::vector<float> l;
    for (int i = 0; i < frames; ++i) {
        EXPECT_EQ(out[2 * i], out[2 * i + 1]);
        l.push_back(out[2 * i]);
    }
    return l;
}

TEST(SoundFiles, AWavIsReadAsMonoAtTheMixersRate) {
    test::TempDir dir;
    dir.write("tone.wav", sineWav(8000, 2, 0.5f, 440.0f, 0.5f));
    std::string error;
    const eng::Pcm pcm = eng::decodeSoundFile(dir.file("tone.wav"), 16000, error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(pcm.rate, 16000);
    EXPECT_NEAR(pcm.seconds(), 0.5f, 0.01f);
    EXPECT_NEAR(peak(pcm.samples), 0.5f, 0.05f);
}

TEST(SoundFiles, ShippedOggClipsDecodeToTheirClipsLength) {
    auto w = test::makeWorld();
    eng::ClipBank bank(*w, 22050);
    for (const char* name : {"menu/LevelComplete", "CountdownTick", "menu/ButtonClick"}) {
        SCOPED_TRACE(name);
        auto clip = eng::loadAudioClip(*w, name);
        ASSERT_NE(clip, nullptr);
        auto pcm = bank.samples(name);
        ASSERT_NE(pcm, nullptr);
        EXPECT_NEAR(pcm->seconds(), clip->length, 0.05f);
        EXPECT_GT(peak(pcm->samples), 0.1f);
        EXPECT_EQ(bank.samples(name), pcm);  // decoded once
    }
}

TEST(SoundFiles, AMissingOrForeignFileIsSilentWithOneLogLine) {
    test::TempDir dir;
    dir.write("resources/audio/Gone.json", R"({"length": 1, "file": "gone.ogg"})");
    dir.write("resources/audio/Text.json", R"({"length": 1, "file": "notes.txt"})");
    dir.write("resources/notes.txt", "not a sound");
    dir.write("resources/audio/Bad.json", R"({"length": 1, "file": "bad.ogg"})");
    dir.write("resources/bad.ogg", "OggS but not really");
    eng::WorldConfig c;
    c.prefsPath = ":memory:";
    c.dataDir = dir.path();
    eng::World w(c);
    eng::ClipBank bank(w, 22050);
    for (const char* name : {"Gone", "Text", "Bad", "NoSuchClip"}) {
        EXPECT_EQ(bank.samples(name), nullptr) << name;
        EXPECT_EQ(bank.samples(name), nullptr) << name;
    }
    int silent = 0;
    for (const auto& l : w.log().lines()) silent += l.text.find("stays silent") != std::string::npos;
    EXPECT_EQ(silent, 3);
}

TEST(VoiceMixing, VolumeLoopAndTheEndOfAClip) {
    struct Case {
        const char* what;
        bool loop;
        float volume;
        std::vector<float> expect;  // left channel of 6 frames
    };
    const Case cases[] = {
        {"once at half volume, then silence", false, 0.5f, {0.0005f, 0.001f, 0.0015f, 0.0f, 0.0f, 0.0f}},
        {"looped, wrapping to its start", true, 1.0f, {0.001f, 0.002f, 0.003f, 0.001f, 0.002f, 0.003f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::VoiceMixer m(100);
        m.setVoices({{ramp(3), "r", 0.0f, c.volume, c.loop}});
        const auto l = left(m, 6);
        for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(l[i], c.expect[i], 1e-6f) << i;
    }
}

TEST(VoiceMixing, ReportsNearWhereItPlaysAreFollowedSmoothlyAndFarOnesAreSeeks) {
    eng::VoiceMixer m(100);
    m.setVoices({{ramp(200), "r", 0.0f, 1.0f, false}});
    left(m, 10);  // played 10 samples ahead of the next report
    // The engine reports 0.05 s (5 samples): jitter, the mixer plays on from 10.
    m.setVoices({{ramp(200), "r", 0.05f, 1.0f, false}});
    EXPECT_NEAR(left(m, 1)[0], 0.011f, 1e-6f);
    // A report 1 s away is a restart or a seek: followed at once.
    m.setVoices({{ramp(200), "r", 1.5f, 1.0f, false}});
    EXPECT_NEAR(left(m, 1)[0], 0.151f, 1e-6f);
    // Two voices of one clip (a one-shot beside the source) mix; a voice left out falls silent.
    m.setVoices({{ramp(200), "r", 1.51f, 1.0f, false}, {ramp(200), "r", 0.0f, 1.0f, false}});
    EXPECT_NEAR(left(m, 1)[0], 0.152f + 0.001f, 1e-6f);
    m.setVoices({});
    EXPECT_EQ(left(m, 1)[0], 0.0f);
}

TEST(VoiceMixing, LoudSumsAreClippedNotWrapped) {
    auto loud = std::make_shared<eng::Pcm>();
    loud->rate = 100;
    loud->samples = {0.9f, -0.9f};
    eng::VoiceMixer m(100);
    m.setVoices({{loud, "a", 0.0f, 1.0f, false}, {loud, "b", 0.0f, 1.0f, false}});
    const auto l = left(m, 2);
    EXPECT_EQ(l[0], 1.0f);
    EXPECT_EQ(l[1], -1.0f);
}

// Reads the disk driver's output: interleaved stereo floats.
std::vector<float> readDisk(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(f)), {});
    std::vector<float> s(bytes.size() / sizeof(float));
    std::memcpy(s.data(), bytes.data(), s.size() * sizeof(float));
    return s;
}

TEST(SdlSound, TheLevelCompleteCueIsPlayedAndAPausedListenerIsSilent) {
    test::TempDir dir;
    const std::string out = dir.file("played.raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    auto w = test::makeWorld();
    auto output = eng::makeSdlAudioOutput(*w);
    ASSERT_NE(output, nullptr) << "the disk audio driver did not open";
    auto& audio = w->service<eng::Audio>();
    audio.setOutput(std::move(output));
    eng::GameObject* g = w->createObject("Cue");
    auto* source = g->addComponent<eng::AudioSource>();
    source->clip = eng::loadAudioClip(*w, "menu/LevelComplete");
    ASSERT_NE(source->clip, nullptr);
    // Frames paced in real time, as the window's loop paces them.
    auto play = [&](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 50); ++i) {
            w->frame(0.02f);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    };
    source->play();
    play(0.6f);
    audio.setListenerPaused(true);
    play(0.2f);  // what was queued before the pause drains
    const std::size_t pausedFrom = readDisk(out).size();
    play(0.6f);
    audio.setOutput(std::make_unique<eng::SilentOutput>());  // closes the device
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");

    const std::vector<float> s = readDisk(out);
    ASSERT_GT(s.size(), pausedFrom);
    EXPECT_GT(peak(s, 0, pausedFrom), 0.2f);  // the chime was heard
    EXPECT_EQ(peak(s, pausedFrom), 0.0f);     // nothing while the listener holds it
}

}  // namespace
