/*
 * Checks how audio sources keep time and loudness, using a test world whose output only records
 * what would be heard. The tests start sources, run the world for a while and compare playback
 * positions, volumes and the voices of the last mix. Pause and volume of the listener belong to
 * the world's Audio service and act on its sources unless a source opts out. The last test loads
 * clips and mixers from files.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioAssets.h"
#include "engine/audio/AudioSource.h"
#include "support/TestWorld.h"

namespace {

// Only a name and a length are needed: the length decides when a clip ends, and the name
// identifies its voice in the mix.
std::shared_ptr<const eng::AudioClip> clipOf(float length, const char* name = "clip") {
    auto c = std::make_shared<eng::AudioClip>();
    c->name = name;
    c->length = length;
    return c;
}

struct Sources : ::testing::Test {
    std::unique_ptr<eng::World> w = test::makeWorld();
    eng::Audio& audio = w->service<eng::Audio>();

    // Automatic play is turned off before the object is switched on; otherwise the source would
    // start by itself and the tests could not choose the moment.
    eng::AudioSource* source(const char* name, float length, bool loop = false) {
        auto* g = w->createObject(name, nullptr, false);
        auto* s = g->addComponent<eng::AudioSource>();
        s->clip = clipOf(length, name);
        s->loop = loop;
        s->playOnAwake = false;
        g->setActive(true);
        return s;
    }
    // Holds only while the test world's output is a SilentOutput, as the cast is not checked. The
    // list describes the last mix, so run a frame after changing a source before reading it.
    const std::vector<eng::Voice>& heard() { return static_cast<eng::SilentOutput&>(audio.output()).lastMix(); }
};

TEST_F(Sources, ClipPlaysOnRealTimeToItsEnd) {
    auto* once = source("once", 1.0f);
    auto* looped = source("looped", 1.0f, true);
    once->play();
    looped->play();
    w->time().setTimeScale(0.0f);  // a frozen game does not freeze its sound
    test::run(*w, 0.5f);
    EXPECT_TRUE(once->isPlaying());
    EXPECT_NEAR(once->playbackTime(), 0.5f, 0.02f);
    test::run(*w, 0.75f);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_TRUE(looped->isPlaying());
    // 1.25 s have passed in all: the looped clip is 0.25 s into its second round, while the other
    // ended at 1.0 s.
    EXPECT_NEAR(looped->playbackTime(), 0.25f, 0.02f);
}

TEST_F(Sources, PauseHoldsAndPlayRestarts) {
    auto* s = source("s", 10.0f);
    s->play();
    test::run(*w, 1.0f);
    s->pause();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(s->isPaused());
    test::run(*w, 1.0f);
    s->unPause();
    test::run(*w, 1.0f);
    // One second before the pause and one after it count; the second spent paused does not.
    EXPECT_NEAR(s->playbackTime(), 2.0f, 0.05f);
    // Unlike unPause, play starts again from the beginning even when the source is already
    // playing.
    s->play();
    EXPECT_FLOAT_EQ(s->playbackTime(), 0.0f);
    s->stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FALSE(s->isPaused());
}

TEST_F(Sources, ListenerPauseHoldsAllButTheSourcesThatIgnoreIt) {
    auto* music = source("music", 100.0f, true);
    auto* click = source("click", 100.0f);
    auto* effect = source("effect", 100.0f);
    music->ignoreListenerPause = true;
    click->ignoreListenerPause = true;
    for (auto* s : {music, click, effect}) s->play();
    test::run(*w, 0.5f);
    audio.setListenerPaused(true);
    test::run(*w, 1.0f);
    EXPECT_TRUE(effect->isPlaying());  // still playing, but held where it was
    EXPECT_TRUE(effect->heldByListener());
    EXPECT_NEAR(effect->playbackTime(), 0.5f, 0.02f);
    // The click ran through both stretches, 0.5 s and 1.0 s, while the effect stayed at 0.5 s.
    EXPECT_NEAR(click->playbackTime(), 1.5f, 0.02f);
    ASSERT_EQ(heard().size(), 2u);
    EXPECT_EQ(heard()[0].clip, "music");
    EXPECT_EQ(heard()[1].clip, "click");

    click->ignoreListenerPause = false;  // obeys the pause again at once
    // The mix changes only with a frame. Click and effect are now both held, which leaves the
    // music alone; lifting the pause brings back all three.
    w->frame(test::kDt);
    EXPECT_EQ(heard().size(), 1u);
    audio.setListenerPaused(false);
    w->frame(test::kDt);
    EXPECT_EQ(heard().size(), 3u);
}

TEST_F(Sources, ListenerVolumeScalesAllButTheSourcesThatIgnoreIt) {
    auto* music = source("music", 10.0f);
    auto* effect = source("effect", 10.0f);
    music->ignoreListenerVolume = true;
    music->volume = 0.5f;
    audio.setListenerVolume(0.0f);
    // The source's own volume of 0.5 still counts; only the listener's 0 is left out. Mute
    // silences it all the same.
    EXPECT_FLOAT_EQ(music->effectiveVolume(), 0.5f);
    EXPECT_FLOAT_EQ(effect->effectiveVolume(), 0.0f);
    music->mute = true;
    EXPECT_FLOAT_EQ(music->effectiveVolume(), 0.0f);
}

TEST_F(Sources, AMixerGroupScalesTheSourceByItsDecibels) {
    auto mixer = std::make_shared<eng::AudioMixer>("Game", std::map<std::string, float, std::less<>>{{"Music", 0.0f}});
    auto* music = source("music", 10.0f);
    music->mixer = mixer;
    music->mixerGroup = "Music";
    // Decibels become a factor of 10^(dB/20): -20 gives 0.1 and -6.0206 gives 0.5.
    struct Case {
        float db;
        float gain;
    };
    for (const Case c : {Case{0.0f, 1.0f}, Case{-6.0206f, 0.5f}, Case{-20.0f, 0.1f}, Case{-80.0f, 0.0f}, Case{-200.0f, 0.0f}}) {
        // Names the decibel value in the message if a case of the loop fails.
        SCOPED_TRACE(c.db);
        mixer->setFloat("Music", c.db);
        EXPECT_NEAR(music->effectiveVolume(), c.gain, 1e-4f);
    }
    // A group the mixer does not expose, or no mixer, leaves the volume alone.
    music->mixerGroup = "Ambience";
    EXPECT_FLOAT_EQ(music->effectiveVolume(), 1.0f);
    music->mixer = nullptr;
    music->mixerGroup = "Music";
    EXPECT_FLOAT_EQ(music->effectiveVolume(), 1.0f);
}

TEST_F(Sources, OneShotsPlayBesideTheClipAndEndOnTheirOwn) {
    auto* s = source("horn", 10.0f);
    s->playOneShot(clipOf(0.5f, "beep"), 0.5f);
    s->playOneShot(clipOf(1.0f, "beep2"));
    // isPlaying speaks only for the source's own clip, so one-shots have to be counted separately.
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->oneShotsPlaying(), 2u);
    test::run(*w, 0.75f);
    // After 0.75 s the 0.5 s shot is over and the 1.0 s one still sounds; at 1.25 s both are done.
    EXPECT_EQ(s->oneShotsPlaying(), 1u);
    test::run(*w, 0.5f);
    EXPECT_EQ(s->oneShotsPlaying(), 0u);
}

TEST_F(Sources, PlayOnAwakeAndSwitchingOffStops) {
    // Built by hand rather than with source(), because that helper turns off the automatic play
    // this test relies on.
    auto* g = w->createObject("amb", nullptr, false);
    auto* s = g->addComponent<eng::AudioSource>();
    s->clip = clipOf(5.0f);
    g->setActive(true);
    EXPECT_TRUE(s->isPlaying());
    g->setActive(false);
    EXPECT_FALSE(s->isPlaying());
    // On an object that is switched off, play does not start the clip and logs a message with the
    // object's name.
    s->play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(w->log().contains("cannot play the audio source of amb"));
}

TEST_F(Sources, ListenerStateAndKeptSourcesOutliveASceneLoad) {
    test::TempDir dir;
    dir.write("next.json", R"({ "objects": [ { "name": "Other" } ] })");
    auto* music = source("music", 100.0f, true);
    music->ignoreListenerPause = true;
    // Marks the object to be kept, so that the pointer to its source stays valid after the next
    // scene replaces this one.
    w->dontDestroyOnLoad(music->gameObject());
    music->play();
    audio.setListenerPaused(true);
    audio.setListenerVolume(0.0f);
    ASSERT_TRUE(w->loadSceneFile(dir.file("next.json")));
    test::run(*w, 0.5f);
    EXPECT_TRUE(w->service<eng::Audio>().listenerPaused());
    EXPECT_FLOAT_EQ(w->service<eng::Audio>().listenerVolume(), 0.0f);
    EXPECT_TRUE(music->isPlaying());
    // The music goes on under the paused listener because it ignores that pause, and the load did
    // not set it back.
    EXPECT_NEAR(music->playbackTime(), 0.5f, 0.02f);
}

TEST(AudioAssets, ClipsAndMixersByName) {
    test::TempDir dir;
    dir.write("resources/audio/Click.json", R"({ "length": 0.25, "file": "click.ogg" })");
    dir.write("resources/audio/NoLength.json", R"({ "file": "x.ogg" })");
    dir.write("resources/mixers/Main.json", R"({ "parameters": { "BG_Sound": 0, "Music": -10 } })");
    dir.write("scene.json", R"({ "objects": [ { "name": "S", "components": [
        { "type": "AudioSource", "fields": { "clip": "Click", "playOnAwake": false } } ] } ] })");
    eng::WorldConfig c;
    c.dataDir = dir.path();
    c.prefsPath = ":memory:";
    eng::World w(c);
    ASSERT_TRUE(w.loadSceneFile(dir.file("scene.json")));
    auto* s = w.find("S")->getComponent<eng::AudioSource>();
    ASSERT_NE(s->clip, nullptr);
    EXPECT_FLOAT_EQ(s->clip->length, 0.25f);
    EXPECT_EQ(eng::loadAudioClip(w, "NoLength"), nullptr);
    EXPECT_TRUE(w.log().contains("NoLength.json: $.length: expected a length"));

    auto mixer = eng::loadAudioMixer(w, "Main");
    ASSERT_NE(mixer, nullptr);
    EXPECT_TRUE(mixer->setFloat("BG_Sound", 0.75f));
    // A parameter missing from the mixer's file is refused, not added, so reading it afterwards
    // gives no value.
    EXPECT_FALSE(mixer->setFloat("Volume", 1.0f));
    EXPECT_FALSE(mixer->getFloat("Volume").has_value());
    // The file says 0; reading 0.75 shows that the second load returned the mixer changed above.
    EXPECT_EQ(eng::loadAudioMixer(w, "Main")->getFloat("BG_Sound"), 0.75f);  // one mixer for the world
    EXPECT_EQ(mixer->getFloat("Music"), -10.0f);
}

}  // namespace
