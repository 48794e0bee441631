/*
 * Checks the sound manager in a small world whose scenes are written as JSON, then its volume
 * levels in the shipped menu. Cues go in through Play_Sound, and the results are read from the
 * audio sources, the listener's pause and volume, the toggles and the stored prefs. The manager is
 * a shared object that outlives scene loads, so each setup resets it before a menu scene brings in
 * a new one. Switches must be stored before the menu loads, because the manager reads them as it
 * starts.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Controls.h"
#include "game/frontend/BgSoundController.h"
#include "game/frontend/MobAdsNetwork.h"
#include "game/frontend/SoundsManager.h"
#include "support/GameWorld.h"
#include "support/TestWorld.h"

using game::SoundsLocation;
using game::SoundsManager;
using nlohmann::json;

namespace {

// The source never plays on its own, so a playing source was started by the manager or by the
// test.
json source(const char* name, bool loop) {
    return {{"name", name},
            {"components", json::array({{{"type", "AudioSource"},
                                         {"fields", {{"clip", "tune"}, {"loop", loop}, {"playOnAwake", false}}}}})}};
}

json control(const char* name, const char* type) {
    // Toggles start on and sliders at 0.5, which are the values to expect wherever the manager
    // leaves a control alone.
    json fields = std::string(type) == "Toggle" ? json{{"isOn", true}} : json{{"value", 0.5}};
    return {{"name", name}, {"components", json::array({{{"type", type}, {"fields", fields}}})}};
}

// The manager's object as the menu scene carries it: sources and the settings panel as children.
json managerObject() {
    // Each field names its target by path from the scene root. MusicSource begins as the menu
    // music, the same object as MainMenuMusic, and is changed later by scene loads.
    json fields = {{"Settings", "Sounds/Panel"},
                   {"SoundsSlider", "Sounds/Panel/SoundsSlider"},
                   {"MusicSlider", "Sounds/Panel/MusicSlider"},
                   {"Audio_Mixer", "Main"},
                   {"MainMenuMusic", "Sounds/MenuMusic"},
                   {"GamePlayMusic", "Sounds/GameMusic"},
                   {"MusicSource", "Sounds/MenuMusic"},
                   {"ButtonSound", "Sounds/Button"},
                   {"PlayButtonSound", "Sounds/PlayButton"},
                   {"N_P_ButtonSound", "Sounds/NextButton"},
                   {"LevelComplete_DS", "Sounds/Complete"},
                   {"LevelFail_DS", "Sounds/Fail"},
                   {"PickupSound", "Sounds/Pickup"},
                   {"MusicToggle", "Sounds/Panel/MusicToggle"},
                   {"SoundToggle", "Sounds/Panel/SoundToggle"},
                   {"VibrationToggle", "Sounds/Panel/VibrationToggle"}};
    // The settings panel starts closed, so its controls must be found and set while inactive.
    json panel = {{"name", "Panel"},
                  {"active", false},
                  {"children", json::array({control("MusicToggle", "Toggle"), control("SoundToggle", "Toggle"),
                                            control("VibrationToggle", "Toggle"), control("SoundsSlider", "Slider"),
                                            control("MusicSlider", "Slider")})}};
    return {{"name", "Sounds"},
            {"components", json::array({{{"type", "SoundsManager"}, {"fields", fields}}})},
            {"children", json::array({source("MenuMusic", true), source("GameMusic", true), source("Button", false),
                                      source("PlayButton", false), source("NextButton", false),
                                      source("Complete", false), source("Fail", false), source("Pickup", false),
                                      panel})}};
}

// The order matches the build list written in SetUp, so each value can be passed as a scene index.
enum Scene { Menu, Gameplay, Garage, MenuAgain };

struct Sounds : ::testing::Test {
    test::TempDir dir;
    std::unique_ptr<eng::World> w;

    // The tests built on tables call this again for each row. That gives the row a new world with
    // empty in-memory prefs and no manager left from the row before.
    void SetUp() override {
        SoundsManager::ResetForTests();
        game::BgSoundController::ResetForTests();
        // MainMenu is listed twice with the same file, so index 3 loads the menu again and brings
        // a second manager object with it.
        dir.write("build.json", R"({ "scenes": [ { "name": "MainMenu", "file": "menu.json" },
            { "name": "test gameplay", "file": "play.json" }, { "name": "Garage", "file": "garage.json" },
            { "name": "MainMenu", "file": "menu.json" } ] })");
        dir.write("menu.json", json{{"objects", json::array({managerObject(), {{"name", "MenuCanvas"}}})}}.dump());
        dir.write("play.json", R"({ "objects": [ { "name": "GamePlay" } ] })");
        dir.write("garage.json", R"({ "objects": [ { "name": "Garage" } ] })");
        // The tune is much longer than the few frames a test runs, so a source that has stopped
        // was stopped by a cue and did not run out.
        dir.write("resources/audio/tune.json", R"({ "length": 100 })");
        // Both parameters that the sliders write must exist in the mixer, and both start at 0.
        dir.write("resources/mixers/Main.json", R"({ "parameters": { "BG_Sound": 0, "Music": 0 } })");
        eng::WorldConfig c;
        c.dataDir = dir.path();
        c.prefsPath = ":memory:";
        w = std::make_unique<eng::World>(c);
    }

    // Loads a scene and runs its first frame (the starts).
    void load(Scene s) {
        ASSERT_TRUE(w->loadSceneNow(s));
        w->frame(test::kDt);
    }
    // The first run of the game, unless the switches are stored already.
    void startMenu() { load(Menu); }

    // Valid after a menu scene has been loaded; before that there is no instance to refer to.
    SoundsManager& sm() { return *SoundsManager::instance; }
    eng::Prefs& prefs() { return w->prefs(); }
    eng::Audio& audio() { return w->service<eng::Audio>(); }
    eng::AudioSource& src(const char* name) {
        // Looks under the manager's own object, which stays the same across scene loads, so the
        // test keeps reading the sources that manager uses.
        return *w->findIncludingInactive("Sounds")->childByName(name)->getComponent<eng::AudioSource>();
    }
    eng::Toggle& toggle(const char* name) {
        return *w->findIncludingInactive("Sounds")->childByName(std::string("Panel/") + name)->getComponent<eng::Toggle>();
    }
    void storeSwitches(int music, int sound, int vibration) {
        // Marks the first run as done, so the manager keeps the three values below instead of
        // switching everything on.
        prefs().setInt("FirstTime", 1);
        prefs().setInt("Music", music);
        prefs().setInt("Sound", sound);
        prefs().setInt("Vibration", vibration);
    }
};

TEST_F(Sounds, FirstRunSwitchesEverythingOn) {
    startMenu();
    ASSERT_TRUE(SoundsManager::instance);
    // The default of -1 separates a key that was never stored from one stored as 0 or 1.
    for (const char* key : {"Music", "Sound", "Vibration", "FirstTime"}) EXPECT_EQ(prefs().getInt(key, -1), 1) << key;
    EXPECT_TRUE(src("MenuMusic").isPlaying());
    // The Sound switch works through the listener's volume, so the music has to ignore that volume
    // to be governed by its own switch.
    EXPECT_TRUE(src("MenuMusic").ignoreListenerVolume);
    EXPECT_FALSE(src("MenuMusic").ignoreListenerPause);  // not until a later scene load
    for (const char* t : {"MusicToggle", "SoundToggle", "VibrationToggle"}) EXPECT_TRUE(toggle(t).isOn) << t;
    EXPECT_FLOAT_EQ(audio().listenerVolume(), 1.0f);
    EXPECT_TRUE(w->log().contains("Start Function   MainMenu"));
}

// Stored switches at start-up: only 1 and 0 act; any other value leaves music, listener and toggle alone.
TEST_F(Sounds, StoredSwitchesAtStartUp) {
    struct Case {
        int stored;
        bool musicPlays;
        bool togglesOn;
        float listenerVolume;
    };
    // With 2 stored, nothing is applied: the music stays silent, the toggles keep the scene's on
    // state, and the listener keeps the 0.7 set below.
    for (Case c : {Case{1, true, true, 1.0f}, Case{0, false, false, 0.0f}, Case{2, false, true, 0.7f}}) {
        SCOPED_TRACE(c.stored);
        SetUp();
        storeSwitches(c.stored, c.stored, c.stored);
        // 0.7 is neither of the values the switch can set, so it shows whether the manager touched
        // the volume.
        audio().setListenerVolume(0.7f);
        startMenu();
        EXPECT_EQ(src("MenuMusic").isPlaying(), c.musicPlays);
        EXPECT_FLOAT_EQ(audio().listenerVolume(), c.listenerVolume);
        for (const char* t : {"MusicToggle", "SoundToggle", "VibrationToggle"}) EXPECT_EQ(toggle(t).isOn, c.togglesOn) << t;
        EXPECT_EQ(prefs().getInt("Music"), c.stored);
    }
}

// Music cues against the stored music switch; the music runs (by hand where the switch kept it off) before each cue.
TEST_F(Sounds, MusicCuesFollowTheMusicSwitch) {
    struct Case {
        int music;
        SoundsLocation cue;
        bool playsAfter;
    };
    // With the switch at 2, the resume and gameplay cues start nothing, yet the pause, complete
    // and fail cues still silence the music.
    const Case cases[] = {
        {1, SoundsLocation::MainMenu, true},      {1, SoundsLocation::GamePlayMusic, true},
        {1, SoundsLocation::Resume, true},        {1, SoundsLocation::Pause, false},
        {0, SoundsLocation::MainMenu, false},     {0, SoundsLocation::GamePlayMusic, false},
        {0, SoundsLocation::Resume, false},       {2, SoundsLocation::GamePlayMusic, false},
        {2, SoundsLocation::Resume, false},       {2, SoundsLocation::Pause, false},
        {2, SoundsLocation::LevelComplete, false}, {2, SoundsLocation::LevelFail, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Music " << c.music << " cue " << static_cast<int>(c.cue));
        SetUp();
        storeSwitches(c.music, 1, 0);
        startMenu();
        const bool pauseCue = c.cue == SoundsLocation::Pause || c.cue == SoundsLocation::LevelComplete ||
                              c.cue == SoundsLocation::LevelFail;
        // A cue that should silence the music proves nothing unless the music is running, so it is
        // started by hand where the switch kept it off.
        if (pauseCue && !src("MenuMusic").isPlaying()) src("MenuMusic").play();
        // For the other cues the music is stopped first, so music heard afterwards was started by
        // the cue.
        if (!pauseCue) src("MenuMusic").stop();
        sm().Play_Sound(c.cue);
        EXPECT_EQ(src("MenuMusic").isPlaying(), c.playsAfter);
    }
}

// Each effect cue from a running menu: what plays, what goes on under the paused listener, and vibration.
TEST_F(Sounds, EffectCues) {
    struct Case {
        int cue;
        const char* plays;  // the source the cue starts, or null
        bool listenerPaused;
        bool buttonIgnoresPause;
        bool dialogIgnoresPause;  // the complete or fail sound
        int vibrations;
    };
    // The complete and fail cues pause the listener, play their own sound through that pause and
    // vibrate once. The last two rows, 11 and -1, must change nothing.
    const Case cases[] = {
        {2, nullptr, true, true, false, 0},       {3, "Complete", true, true, true, 1},
        {4, "Fail", true, true, true, 1},         {5, "Pickup", false, false, false, 0},
        {6, "Button", false, false, false, 0},    {7, "PlayButton", false, false, false, 0},
        {8, "NextButton", false, false, false, 0}, {11, nullptr, false, false, false, 0},
        {-1, nullptr, false, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cue);
        SetUp();
        startMenu();
        // Goes through the call by name with a plain number, so the conversion from number to cue
        // is tested as well.
        sm().call("Play_Sound", c.cue);  // as menu buttons name it
        EXPECT_EQ(audio().listenerPaused(), c.listenerPaused);
        // Checks all six effect sources, so a cue that also starts a second sound fails.
        for (const char* s : {"Button", "PlayButton", "NextButton", "Complete", "Fail", "Pickup"})
            EXPECT_EQ(src(s).isPlaying(), c.plays && std::string(c.plays) == s) << s;
        EXPECT_EQ(src("Button").ignoreListenerPause, c.buttonIgnoresPause);
        // Cue 4 is judged by the fail sound; for every other row the complete sound is read, and
        // it should be marked for cue 3 alone.
        const char* dialog = c.cue == 4 ? "Fail" : "Complete";
        EXPECT_EQ(src(dialog).ignoreListenerPause, c.dialogIgnoresPause);
        EXPECT_EQ(audio().vibrations(), c.vibrations);
        // Music runs from the start of the menu, so it must have stopped in exactly the rows that
        // pause the listener.
        EXPECT_EQ(src("MenuMusic").isPlaying(), !c.listenerPaused);
    }
}

TEST_F(Sounds, PauseKeepsTheClickGoingAndHoldsTheRest) {
    startMenu();
    sm().Play_Sound(SoundsLocation::ButtonSound);
    sm().Play_Sound(SoundsLocation::pickup);
    sm().Play_Sound(SoundsLocation::Pause);
    // A few frames let the listener's pause take effect on sources that are already playing.
    test::frames(*w, 3);
    EXPECT_TRUE(src("Button").isPlaying());
    // Pause marks the click to ignore the listener's pause, so it is heard to its end, while the
    // pickup sound has no such mark and waits.
    EXPECT_FALSE(src("Button").heldByListener());
    EXPECT_TRUE(src("Pickup").heldByListener());
}

TEST_F(Sounds, ResumeAfterFailRestoresThePauseMarksAndTheMusic) {
    startMenu();
    // Lets the music move away from its beginning, so a restart would show as a playback time
    // below the one saved here.
    test::frames(*w, 30);
    const float before = src("MenuMusic").playbackTime();
    sm().Play_Sound(SoundsLocation::LevelFail);
    // Paused rather than stopped, which is what lets Resume go on from the same place.
    EXPECT_TRUE(src("MenuMusic").isPaused());
    sm().Play_Sound(SoundsLocation::Resume);
    EXPECT_FALSE(audio().listenerPaused());
    // LevelFail marked the fail and button sounds to play through the pause; Resume must clear
    // those marks, or a later pause would no longer hold them.
    for (const char* s : {"Fail", "Complete", "Button"}) EXPECT_FALSE(src(s).ignoreListenerPause) << s;
    EXPECT_TRUE(src("MenuMusic").isPlaying());
    EXPECT_GE(src("MenuMusic").playbackTime(), before);  // goes on, not from the start
}

TEST_F(Sounds, LoadingStopsMusicAndDialogSounds) {
    startMenu();
    sm().Play_Sound(SoundsLocation::LevelComplete);
    sm().Play_Sound(SoundsLocation::LevelFail);
    // In the menu scene the game music is not the current source, so it is started by hand to show
    // that Loading stops both tunes.
    src("GameMusic").play();
    sm().Play_Sound(SoundsLocation::Loading);
    for (const char* s : {"Complete", "Fail", "MenuMusic", "GameMusic"}) EXPECT_FALSE(src(s).isPlaying()) << s;
}

TEST_F(Sounds, MusicChoiceFollowsSceneNamesAndTheFirstManagerStays) {
    startMenu();
    // The raw pointer is kept to prove later that the same manager survives the loads, not another
    // one in its place.
    SoundsManager* kept = SoundsManager::instance.get();

    // The scene name selects the game music and stops the menu music, but the new source stays
    // silent until its cue.
    load(Gameplay);
    ASSERT_EQ(SoundsManager::instance.get(), kept);
    EXPECT_EQ(sm().MusicSource.get(), &src("GameMusic"));
    EXPECT_FALSE(src("MenuMusic").isPlaying());
    EXPECT_FALSE(src("GameMusic").isPlaying());  // waits for the level's cue
    EXPECT_TRUE(src("GameMusic").ignoreListenerPause);
    EXPECT_TRUE(src("GameMusic").ignoreListenerVolume);
    EXPECT_TRUE(w->log().contains("Start Function   test gameplay"));
    sm().Play_Sound(SoundsLocation::GamePlayMusic);
    EXPECT_TRUE(src("GameMusic").isPlaying());

    // Garage matches neither choice, so the current source stays selected and goes on playing
    // across the load.
    load(Garage);
    EXPECT_EQ(sm().MusicSource.get(), &src("GameMusic"));
    EXPECT_TRUE(src("GameMusic").isPlaying());

    load(MenuAgain);  // carries a second manager, which removes itself
    // One more frame gives the second manager time to be removed before the managers are counted.
    test::frames(*w, 1);
    EXPECT_EQ(SoundsManager::instance.get(), kept);
    EXPECT_EQ(w->findObjectsOfType<SoundsManager>().size(), 1u);
    // Back in the menu, the kept manager must point at its own menu music, since the second
    // manager's sources go away with it.
    EXPECT_EQ(sm().MusicSource.get(), &src("MenuMusic"));
    EXPECT_FALSE(src("GameMusic").isPlaying());
    sm().Play_Sound(SoundsLocation::MainMenu);
    EXPECT_TRUE(src("MenuMusic").isPlaying());
}

TEST_F(Sounds, MusicIgnoresTheListenerPauseOnlyAfterASceneLoad) {
    startMenu();
    sm().SettingsPanel();
    // No later load has happened yet, so the opening of the panel holds the music along with
    // everything else.
    EXPECT_TRUE(src("MenuMusic").heldByListener());
    sm().SettingsPanelOk();
    // Any later load sets the mark, even one whose name does not change the music, so the second
    // opening leaves the music running.
    load(Garage);
    sm().SettingsPanel();
    EXPECT_FALSE(src("MenuMusic").heldByListener());
    load(Gameplay);
    EXPECT_TRUE(audio().listenerPaused());  // a load does not clear the pause
}

TEST_F(Sounds, SettingsPanelPausesAndItsOkResumes) {
    // Storing the music switch as 1 matters at the end, because closing the panel brings the music
    // back through that switch.
    storeSwitches(1, 1, 1);
    startMenu();
    sm().SettingsPanel();
    EXPECT_TRUE(w->findIncludingInactive("Sounds")->childByName("Panel")->activeSelf());
    EXPECT_TRUE(audio().listenerPaused());
    // The button sound is let through the pause, so clicks inside the open panel can be heard;
    // closing the panel takes this back.
    EXPECT_TRUE(src("Button").ignoreListenerPause);
    sm().SettingsPanelOk();
    EXPECT_FALSE(w->findIncludingInactive("Sounds")->childByName("Panel")->activeSelf());
    EXPECT_FALSE(audio().listenerPaused());
    EXPECT_FALSE(src("Button").ignoreListenerPause);
    EXPECT_TRUE(src("MenuMusic").isPlaying());
}

// The toggles call these by name when the player changes them.
TEST_F(Sounds, TogglesStoreTheirSwitch) {
    // Music and vibration start off, so the first handler call for each is a real change and not a
    // repeat of the stored value.
    storeSwitches(0, 1, 0);
    startMenu();
    // The handler reads the toggle's present state, so isOn has to be set before the call.
    toggle("MusicToggle").isOn = true;
    sm().call("MusicController");
    EXPECT_EQ(prefs().getInt("Music"), 1);
    EXPECT_TRUE(src("MenuMusic").isPlaying());
    toggle("MusicToggle").isOn = false;
    sm().call("MusicController");
    EXPECT_EQ(prefs().getInt("Music"), 0);
    // Switching off pauses the music, so it keeps its place for the next time it is switched on.
    EXPECT_TRUE(src("MenuMusic").isPaused());

    toggle("SoundToggle").isOn = false;
    sm().call("SoundController");
    EXPECT_EQ(prefs().getInt("Sound"), 0);
    EXPECT_FLOAT_EQ(audio().listenerVolume(), 0.0f);
    // The listener is at 0, but the music ignores the listener's volume and still plays at full
    // level.
    EXPECT_FLOAT_EQ(src("MenuMusic").effectiveVolume(), 1.0f);  // the music is not silenced

    toggle("VibrationToggle").isOn = true;
    sm().call("VibrationController");
    // Switching vibration on gives one buzz as a sample. Switching it off adds none, so the count
    // is still 1 below.
    EXPECT_EQ(audio().vibrations(), 1);
    EXPECT_EQ(prefs().getInt("Vibration"), 1);
    toggle("VibrationToggle").isOn = false;
    sm().call("VibrationController");
    EXPECT_EQ(audio().vibrations(), 1);
    EXPECT_EQ(prefs().getInt("Vibration"), 0);
}

TEST_F(Sounds, SlidersSetTheMixerAndStoreTheSliderValue) {
    startMenu();
    w->findIncludingInactive("Sounds")->childByName("Panel/SoundsSlider")->getComponent<eng::Slider>()->setValue(0.25f);
    // The argument goes to the mixer and the slider's own value goes to prefs: -12 reaches
    // BG_Sound while 0.25 is stored under G_Sound.
    sm().call("SetSoundsLevel", -12.0f);
    sm().call("SetMusicLevel", -3.0f);
    EXPECT_FLOAT_EQ(*sm().Audio_Mixer->getFloat("BG_Sound"), -12.0f);
    EXPECT_FLOAT_EQ(*sm().Audio_Mixer->getFloat("Music"), -3.0f);
    EXPECT_FLOAT_EQ(prefs().getFloat("G_Sound"), 0.25f);
    // The music slider was not moved, so the scene's 0.5 is stored although the handler was given
    // -3.
    EXPECT_FLOAT_EQ(prefs().getFloat("G_Music"), 0.5f);
}

TEST_F(Sounds, BackgroundKeeperKeepsOnlyTheFirst) {
    auto keeper = [&](const char* name) {
        // Created inactive so the component is attached before the object wakes; turning it on
        // afterwards is what lets it claim or give up the single place.
        auto* g = w->createObject(name, nullptr, false);
        g->addComponent<game::BgSoundController>();
        g->setActive(true);
        return g;
    };
    eng::GameObject* first = keeper("Bg1");
    keeper("Bg2");
    // The load tests two things at once: the first keeper survives the scene change and the second
    // is gone.
    load(Garage);
    EXPECT_EQ(w->find("Bg1"), first);
    EXPECT_EQ(w->find("Bg2"), nullptr);
    EXPECT_EQ(game::BgSoundController::Instance(), first->getComponent<game::BgSoundController>());
}

}  // namespace

namespace {

// The main menu as it ships: its music and its cues play through the game mixer's groups.
struct ShippedMenuSounds : test::GameWorld {
    void SetUp() override {
        // The base class prepares the world first; the resets then clear shared managers before
        // the test loads the menu.
        test::GameWorld::SetUp();
        game::SoundsManager::ResetForTests();
        game::MobAdsNetwork::ResetForTests();
    }
    void TearDown() override {
        // The base class cleans up first, so the shared objects are reset after the world's own
        // teardown has run.
        test::GameWorld::TearDown();
        game::SoundsManager::ResetForTests();
        game::MobAdsNetwork::ResetForTests();
    }
    float heard(const char* name) const {
        // The effective volume includes the mixer levels, so a source routed to the wrong group
        // shows up here.
        return w->findIncludingInactive(name)->getComponent<eng::AudioSource>()->effectiveVolume();
    }
};

TEST_F(ShippedMenuSounds, TheMusicAndSoundLevelsReachTheirSources) {
    ASSERT_TRUE(w->loadSceneNow(0));
    game::SoundsManager* manager = game::SoundsManager::instance.get();
    ASSERT_NE(manager, nullptr);
    manager->SetMusicLevel(-80.0f);
    // Exactly zero is expected: the mixer treats -80 dB as silence, where the plain formula would
    // still leave 0.0001.
    EXPECT_EQ(heard("MainMenuMusic"), 0.0f);
    EXPECT_EQ(heard("GamePlayMusic"), 0.0f);
    // The button sound belongs to the other group, so muting the music must not touch it.
    EXPECT_FLOAT_EQ(heard("ButtonSound"), 1.0f);
    manager->SetMusicLevel(0.0f);
    manager->SetSoundsLevel(-20.0f);
    EXPECT_FLOAT_EQ(heard("MainMenuMusic"), 1.0f);
    // A level of -20 dB is a factor of 10^(-20/20) = 0.1, and all six effect sources must show it
    // while the music stays at 1.
    for (const char* cue : {"ButtonSound", "PlayButtonSound", "N_P_ButtonSound", "LevelComplete_DS", "LevelFail_DS", "PickupSound"})
        EXPECT_NEAR(heard(cue), 0.1f, 1e-4f) << cue;
}

}  // namespace
