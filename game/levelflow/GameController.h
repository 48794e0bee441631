#pragma once
// The level controller on "GamePlay": sets a level up, starts it, ends it with
// its dialogs, runs the pause and the dialog buttons, the cut-scenes and the fade.
// Missions reach it through "GamePlay" (see MissionHelpers.h).
#include <optional>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class TweenArgs;
}

namespace game {

enum class SoundsLocation : int;

class GameController : public eng::Behaviour {
public:
    // Scene data.
    eng::RefList<eng::GameObject> cars;        // 0 the level-1 car; k+1 the car of vehicle index k
    eng::RefList<eng::GameObject> levels;      // n-1: the vehicle-side objects of level n
    eng::RefList<eng::GameObject> controls;    // on-screen control and head-up groups (indices below)
    eng::RefList<eng::GameObject> mapicon;
    eng::RefList<eng::GameObject> playericon;
    eng::RefList<eng::GameObject> things;      // level props; 12 to 26 carry rigid bodies
    eng::Ref<eng::GameObject> cam;             // the car package's camera
    eng::Ref<eng::GameObject> cam1;            // the camera of level 1
    eng::Ref<eng::GameObject> map;             // the minimap
    eng::Ref<eng::GameObject> TPS_PlayerCam;
    eng::Ref<eng::GameObject> TPS_Player;
    eng::Ref<eng::GameObject> TPS_Player_UI;
    eng::Ref<eng::GameObject> storybg;         // the briefing panel
    eng::Ref<eng::GameObject> position;        // an object with a rigid body
    eng::Ref<eng::GameObject> fadeImg;         // full-screen image of the fade
    eng::Ref<eng::GameObject> ta;
    eng::Ref<eng::GameObject> indicate;
    eng::Ref<eng::GameObject> connect;
    int ridecash = 0;                          // money paid for the level

    // Run-time state. `start()` is the engine's start hook, so the started
    // flag of the level is `start_`.
    bool start_ = false;
    bool win = false;       // the complete dialog has been shown
    bool adscheck = false;  // the interstitial of this attempt has been requested
    float tranparancy = 0.0f;   // fade: darkening counter
    float tranparancy1 = 1.0f;  // fade: lightening counter

    void start() override;
    void update() override;

    // Set-up and start.
    void GetLevels();
    void SetLevels();
    void okbtn();
    void OnStartLevel();
    void checking();
    void ShowNewLevelInstructions();
    void Fireani();
    void indicat();
    void connection();
    void controlSetting();
    void camController();

    // Level end.
    void ShowLevelCompleteDialog();
    void ShowTimeOver();
    void ShowGameOverDialog();
    void ShowLevelOverDialog();
    void ads();
    void ads1();

    // Pause, resume and dialog buttons.
    void PauseBtnUp();
    void ResumeBtnUp();
    void camact();
    void NextLevelBtnUp();
    void NextBtnActive();
    void ReplayBtnUp();
    void MenuBtnUp();
    void FreeLevelUp();
    void rateus();
    void unlock1();
    void afterover();
    void aftertime();
    void videoad();
    void timeing();
    void EnableTimeScale();
    void DisableTimeScale();
    void times1();
    void times11();
    void conoff();
    void fuelstop();
    void resetcar();
    void overad();
    void wait();

    // Cut-scenes and the fade.
    void ShowAnimation();
    void camer();
    void camer11();
    void camercc();
    void waitg();
    void fade();
    void hideControls();

private:
    // The countdown as the end check found it under 1 s with the pause dialog open; kept there until Resume.
    std::optional<float> heldCountdown;

    void endCheck();
    void vehicleSetup(int level);
    // The flags of a level that restarts within the scene (levels 5, 7, 8 and the level-7 briefing).
    void endStateReset();
    // Next, Replay and Menu: the end-state flags before the scene is left.
    void leaveReset();
    void failDialog(std::string_view dialog);
    // Moves a dialog found by name (a missing one is skipped); `then` names the
    // operation of this controller that its arrival calls.
    void slide(std::string_view dialog, eng::TweenArgs args, const char* then = nullptr);
    // An end dialog sliding in, with a line in the log.
    void showDialog(std::string_view dialog, eng::TweenArgs args, const char* then);
    void afterContinue(bool gameOverDialog);
    void freezeVehicle(bool kinematic);
    // The groups of the active control set (steering buttons, wheel or tilt).
    void showControlSet(bool on);
    void setCarCameraEnabled(bool on);
    void soundCue(SoundsLocation cue);
    void showInterstitial();
    eng::Routine DialogTimer();
    eng::Routine hideWheel();
};

}  // namespace game
