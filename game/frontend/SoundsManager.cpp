/*
 * Plays named cues on the assigned audio sources and keeps the music, sound and vibration switches
 * in step with the stored preferences. `MusicSource` points at the current scene's track, picked
 * by scene name at start and after each later load. The `...Behaviour` methods carry stored values
 * to the audio and the toggles, while the `...Controller` methods carry toggle values to the audio
 * and the preferences. Pausing works on the shared listener, with flags on single sources
 * exempting those that must stay audible, and the Resume cue undoes it.
 */
#include "game/frontend/SoundsManager.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioAssets.h"
#include "engine/core/Prefs.h"
#include "engine/core/Register.h"
#include "game/frontend/FrontendHelpers.h"

namespace game {

eng::Ref<SoundsManager> SoundsManager::instance;

namespace {

// The scene assigns every source and toggle; an empty one is skipped rather than followed.
void play(const eng::Ref<eng::AudioSource>& s) {
    if (s) s->play();
}
void stop(const eng::Ref<eng::AudioSource>& s) {
    if (s) s->stop();
}
void ignorePause(const eng::Ref<eng::AudioSource>& s, bool on) {
    if (s) s->ignoreListenerPause = on;
}
void show(const eng::Ref<eng::Toggle>& t, bool on) {
    if (t) t->isOn = on;
}
// A missing toggle reads as off, so a controller called without one stores 0.
bool isOn(const eng::Ref<eng::Toggle>& t) { return t && t->isOn; }

// Music held by a pause goes on from where it stopped; otherwise it starts.
void playMusic(const eng::Ref<eng::AudioSource>& s) {
    if (!s) return;
    // The test matters because `play` is kept for a track that is not on hold.
    if (s->isPaused()) s->unPause();
    else s->play();
}
void pauseMusic(const eng::Ref<eng::AudioSource>& s) {
    if (s) s->pause();
}

// Only a stored 1 or 0 acts; any other value leaves sources, listener and toggles as they are.
template <class Apply>
void onStoredSwitch(const eng::Prefs& prefs, const char* key, Apply&& apply) {
    const int stored = prefs.getInt(key);
    if (stored == 1 || stored == 0) apply(stored == 1);
}

constexpr const char* kMenuScene = "MainMenu";
constexpr const char* kGameplayScene = "test gameplay";

}  // namespace

void SoundsManager::awake() {
    world().dontDestroyOnLoad(gameObject());
    // A later manager destroys its own object and leaves `instance` on the first one.
    if (instance && instance.get() != this) {
        world().destroy(gameObject());
        return;
    }
    instance = this;
}

void SoundsManager::start() {
    log().info("Start Function   " + world().activeSceneName());
    // Comes before `MusicBehaviour`, which starts or pauses whatever `MusicSource` points at. In a
    // scene with neither name the source assigned in the scene is kept.
    chooseMusic(world().activeSceneName());
    ignorePause(ButtonSound, false);
    // The "Sound" switch never silences the music.
    if (MusicSource) MusicSource->ignoreListenerVolume = true;

    // Must precede the three calls below, since they act only on a stored 1 or 0.
    writeFirstRunDefaults(world().prefs());
    MusicBehaviour();
    SoundBehaviour();
    VibrationBehaviour();

    // Listening from here on: the scene the manager was made in is not a later load.
    world().onSceneLoaded(this, [this](int, const std::string& name) { sceneLoaded(name); });
}

// The names must match exactly. The result tells `sceneLoaded` whether a track was chosen and the
// other one has to stop: "test gameplay" picks `GamePlayMusic`, so `MainMenuMusic` is stopped.
bool SoundsManager::chooseMusic(const std::string& sceneName) {
    if (sceneName == kMenuScene) MusicSource = MainMenuMusic;
    else if (sceneName == kGameplayScene) MusicSource = GamePlayMusic;
    else return false;
    return true;
}

void SoundsManager::sceneLoaded(const std::string& name) {
    log().info("Start Function   " + name);
    if (chooseMusic(name)) stop(name == kMenuScene ? GamePlayMusic : MainMenuMusic);
    // The new track waits for the scene's first cue to start it.
    if (MusicSource) {
        // From here a paused listener no longer holds this track, so the Pause and level-end cues
        // hold it themselves through `OnMusicSource(false)`.
        MusicSource->ignoreListenerPause = true;
        MusicSource->ignoreListenerVolume = true;
    }
}

void SoundsManager::setListenerPaused(bool on) { world().service<eng::Audio>().setListenerPaused(on); }
void SoundsManager::setListenerVolume(float v) { world().service<eng::Audio>().setListenerVolume(v); }

void SoundsManager::MusicBehaviour() {
    onStoredSwitch(world().prefs(), "Music", [this](bool on) {
        if (on) playMusic(MusicSource);
        else pauseMusic(MusicSource);
        show(MusicToggle, on);
    });
}

void SoundsManager::SoundBehaviour() {
    onStoredSwitch(world().prefs(), "Sound", [this](bool on) {
        // The volume belongs to the listener, so it reaches every source that does not ignore it.
        setListenerVolume(on ? 1.0f : 0.0f);
        show(SoundToggle, on);
    });
}

void SoundsManager::VibrationBehaviour() {
    onStoredSwitch(world().prefs(), "Vibration", [this](bool on) { show(VibrationToggle, on); });
}

// Starting needs both the request and a stored 1, while pausing needs only one of them to say so.
// With "Music" at 0, `OnMusicSource(true)` skips the first two branches and the last line pauses
// the track; with 1 it plays or resumes.
void SoundsManager::OnMusicSource(bool IsPlay) {
    const int music = world().prefs().getInt("Music");
    if (music == 1 && IsPlay) playMusic(MusicSource);
    else if (!IsPlay) pauseMusic(MusicSource);
    if (music == 0) pauseMusic(MusicSource);
}

void SoundsManager::PlayVibration() {
    if (world().prefs().getInt("Vibration") == 1) world().service<eng::Audio>().vibrate();
}

void SoundsManager::Play_Sound(SoundsLocation Soundss) {
    switch (Soundss) {
    case SoundsLocation::MainMenu:
    // Both cues do the same: the track heard depends on `MusicSource`, not on which of the two was
    // named.
    case SoundsLocation::GamePlayMusic: OnMusicSource(true); break;
    case SoundsLocation::Pause:
        OnMusicSource(false);
        // Exempted before the listener pauses, so that button clicks are still heard on the pause
        // screen.
        ignorePause(ButtonSound, true);
        setListenerPaused(true);
        break;
    case SoundsLocation::LevelComplete:
        play(LevelComplete_DS);
        PlayVibration();
        // The jingle has just begun and would be cut off by the listener's pause without this
        // exemption.
        ignorePause(LevelComplete_DS, true);
        ignorePause(ButtonSound, true);
        setListenerPaused(true);
        OnMusicSource(false);
        break;
    case SoundsLocation::LevelFail:
        PlayVibration();
        play(LevelFail_DS);
        ignorePause(LevelFail_DS, true);
        ignorePause(ButtonSound, true);
        setListenerPaused(true);
        // The listener's pause may not reach the music, so the track is held separately, keeping
        // its position for Resume.
        OnMusicSource(false);
        break;
    case SoundsLocation::pickup: play(PickupSound); break;
    case SoundsLocation::ButtonSound: play(ButtonSound); break;
    case SoundsLocation::PlayBtnSoun: play(PlayButtonSound); break;
    case SoundsLocation::N_P_BtnSoun: play(N_P_ButtonSound); break;
    case SoundsLocation::Resume:
        // Takes back the exemptions given by Pause, LevelComplete and LevelFail, so these sources
        // obey the next listener pause again.
        ignorePause(LevelFail_DS, false);
        ignorePause(LevelComplete_DS, false);
        ignorePause(ButtonSound, false);
        // Still subject to the stored switch: with "Music" at 0 the track stays paused after
        // Resume.
        OnMusicSource(true);
        setListenerPaused(false);
        break;
    case SoundsLocation::Loading:
        // Stops the tracks instead of pausing them, so nothing is held over for a later resume.
        // The listener's pause and the exemptions are left as they are; Resume is the cue that
        // lifts them.
        stop(LevelComplete_DS);
        stop(LevelFail_DS);
        stop(MainMenuMusic);
        stop(GamePlayMusic);
        break;
    default: break;
    }
}

void SoundsManager::SettingsPanel() {
    if (Settings) Settings->setActive(true);
    // Only the listener is paused here. A track that ignores the listener's pause plays on while
    // the panel is open, and clicks stay audible.
    ignorePause(ButtonSound, true);
    setListenerPaused(true);
}

void SoundsManager::SettingsPanelOk() {
    ignorePause(ButtonSound, false);
    if (Settings) Settings->setActive(false);
    setListenerPaused(false);
    // Beyond the steps above, this clears the exemptions of the two level-end jingles and
    // continues the music if its switch is on.
    Play_Sound(SoundsLocation::Resume);
}

void SoundsManager::MusicController() {
    const bool on = isOn(MusicToggle);
    world().prefs().setInt("Music", on ? 1 : 0);
    // Acts on the toggle's value directly, and resumes a held track where it stopped.
    if (on) playMusic(MusicSource);
    else pauseMusic(MusicSource);
}

void SoundsManager::SoundController() {
    const bool on = isOn(SoundToggle);
    setListenerVolume(on ? 1.0f : 0.0f);
    world().prefs().setInt("Sound", on ? 1 : 0);
}

void SoundsManager::VibrationController() {
    const bool on = isOn(VibrationToggle);
    // Vibrates directly because the new value is stored only on the next line; `PlayVibration`
    // would still read the old one.
    if (on) world().service<eng::Audio>().vibrate();
    world().prefs().setInt("Vibration", on ? 1 : 0);
}

void SoundsManager::SetSoundsLevel(float SoundsLevel) {
    if (Audio_Mixer) Audio_Mixer->setFloat("BG_Sound", SoundsLevel);
    // The mixer gets the argument, but the slider's own value is what is stored. Mixer and slider
    // are checked separately, so either may be absent.
    if (SoundsSlider) world().prefs().setFloat("G_Sound", SoundsSlider->value());
}

void SoundsManager::SetMusicLevel(float MusicLevel) {
    // This "Music" is a mixer parameter, separate from the on/off preference of the same name; the
    // level is stored under "G_Music".
    if (Audio_Mixer) Audio_Mixer->setFloat("Music", MusicLevel);
    if (MusicSlider) world().prefs().setFloat("G_Music", MusicSlider->value());
}

ENG_COMPONENT(SoundsManager, eng::Behaviour) {
    c.field("Settings", &SoundsManager::Settings);
    c.field("SoundsSlider", &SoundsManager::SoundsSlider);
    c.field("MusicSlider", &SoundsManager::MusicSlider);
    c.field("Audio_Mixer", &SoundsManager::Audio_Mixer);
    c.field("MainMenuMusic", &SoundsManager::MainMenuMusic);
    c.field("GamePlayMusic", &SoundsManager::GamePlayMusic);
    c.field("MusicSource", &SoundsManager::MusicSource);
    c.field("ButtonSound", &SoundsManager::ButtonSound);
    c.field("PlayButtonSound", &SoundsManager::PlayButtonSound);
    c.field("N_P_ButtonSound", &SoundsManager::N_P_ButtonSound);
    c.field("LevelComplete_DS", &SoundsManager::LevelComplete_DS);
    c.field("LevelFail_DS", &SoundsManager::LevelFail_DS);
    c.field("PickupSound", &SoundsManager::PickupSound);
    c.field("MusicToggle", &SoundsManager::MusicToggle);
    c.field("SoundToggle", &SoundsManager::SoundToggle);
    c.field("VibrationToggle", &SoundsManager::VibrationToggle);
    // Operations are registered by name, so renaming one also affects whatever calls it by that
    // text.
    c.op("Play_Sound", &SoundsManager::Play_Sound);
    c.op("SettingsPanel", &SoundsManager::SettingsPanel);
    c.op("SettingsPanelOk", &SoundsManager::SettingsPanelOk);
    c.op("MusicController", &SoundsManager::MusicController);
    c.op("SoundController", &SoundsManager::SoundController);
    c.op("VibrationController", &SoundsManager::VibrationController);
    c.op("SetSoundsLevel", &SoundsManager::SetSoundsLevel);
    c.op("SetMusicLevel", &SoundsManager::SetMusicLevel);
    c.op("OnMusicSource", &SoundsManager::OnMusicSource);
    c.op("PlayVibration", &SoundsManager::PlayVibration);
    c.op("MusicBehaviour", &SoundsManager::MusicBehaviour);
    c.op("SoundBehaviour", &SoundsManager::SoundBehaviour);
    c.op("VibrationBehaviour", &SoundsManager::VibrationBehaviour);
}

}  // namespace game
