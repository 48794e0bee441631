#pragma once

namespace game {

// The sound cues callers name when they ask the sound manager for a sound.
enum class SoundsLocation : int {
    MainMenu,
    GamePlayMusic,
    Pause,
    LevelComplete,
    LevelFail,
    pickup,
    ButtonSound,
    PlayBtnSoun,
    N_P_BtnSoun,
    Resume,
    Loading,
};

}  // namespace game
