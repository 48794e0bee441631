#pragma once
// The game's one audio component: music, effect sounds, the sound switches and
// the settings panel. The first manager lives for the whole run.
#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Controls.h"
#include "game/frontend/SoundsLocation.h"

namespace game {

class SoundsManager : public eng::Behaviour {
public:
    // The kept manager; empty until the first one is created. Callers test it first.
    static eng::Ref<SoundsManager> instance;
    static void ResetForTests() { instance.reset(); }

    eng::Ref<eng::GameObject> Settings;
    eng::Ref<eng::Slider> SoundsSlider;
    eng::Ref<eng::Slider> MusicSlider;
    std::shared_ptr<eng::AudioMixer> Audio_Mixer;
    eng::Ref<eng::AudioSource> MainMenuMusic;
    eng::Ref<eng::AudioSource> GamePlayMusic;
    eng::Ref<eng::AudioSource> MusicSource;
    eng::Ref<eng::AudioSource> ButtonSound;
    eng::Ref<eng::AudioSource> PlayButtonSound;
    eng::Ref<eng::AudioSource> N_P_ButtonSound;
    eng::Ref<eng::AudioSource> LevelComplete_DS;
    eng::Ref<eng::AudioSource> LevelFail_DS;
    eng::Ref<eng::AudioSource> PickupSound;
    eng::Ref<eng::Toggle> MusicToggle;
    eng::Ref<eng::Toggle> SoundToggle;
    eng::Ref<eng::Toggle> VibrationToggle;

    void awake() override;
    void start() override;

    void Play_Sound(SoundsLocation Soundss);
    void SettingsPanel();
    void SettingsPanelOk();
    void MusicController();
    void SoundController();
    void VibrationController();
    void SetSoundsLevel(float SoundsLevel);
    void SetMusicLevel(float MusicLevel);
    void OnMusicSource(bool IsPlay);
    void PlayVibration();
    void MusicBehaviour();
    void SoundBehaviour();
    void VibrationBehaviour();

private:
    void sceneLoaded(const std::string& name);
    // Picks the music track for a scene by its name; false for any other scene.
    bool chooseMusic(const std::string& sceneName);
    void setListenerPaused(bool on);
    void setListenerVolume(float v);
};

}  // namespace game
