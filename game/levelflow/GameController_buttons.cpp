// The pause button and dialog, the end dialogs' buttons and the small handlers
// that the scene's buttons call.
#include <array>

#include "engine/core/World.h"
#include "engine/packages/vehicles/CarCamera.h"
#include "engine/services/Application.h"
#include "engine/services/Settings.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/sprites/Sprite.h"
#include "game/frontend/SoundsLocation.h"
#include "game/levelflow/GameController.h"
#include "game/levelflow/LevelTables.h"
#include "game/levelflow/MissionHelpers.h"
#include "game/state/GameManager.h"

namespace game {

namespace {

// Build indices of the scenes the dialogs leave to.
constexpr int kMenuScene = 0;
constexpr int kSelectionScene = 1;
constexpr int kGameplayScene = 2;

// Props of a level that Continue releases, `things`[first] to [last] (-1: none).
struct Released {
    int first, last;
};
// A row belongs to the level one above its index, and both ends are included: level 2 releases
// things[12] to things[17], level 7 releases things[24] to things[26].
constexpr std::array<Released, 10> kContinueReleases = {{
    {-1, -1}, {12, 17}, {-1, -1}, {-1, -1}, {12, 17}, {18, 23}, {24, 26}, {18, 23}, {18, 23}, {18, 23},
}};

// Props that `conoff` switches in a level: three on, one off (-1: none).
struct StageProps {
    std::array<int, 3> on;
    int off;
};
// Nine rows, so level 10 finds none and conoff leaves its props alone. Level 6 is the sixth row:
// things[2], [5] and [7] go on and things[6] goes off.
constexpr std::array<StageProps, 9> kConoffProps = {{
    {{-1, -1, -1}, -1}, {{2, 4, 3}, 1},   {{-1, -1, -1}, -1}, {{-1, -1, -1}, -1}, {{-1, -1, -1}, -1},
    {{2, 5, 7}, 6},     {{-1, -1, -1}, -1}, {{2, 5, 12}, 11}, {{2, 5, 10}, 9},
}};

}  // namespace

// The car sits one entry above its vehicle index because cars[0] is the level-1 car, whose index
// is -1. Indices other than 0 and 1 pass through here without any change.
void GameController::freezeVehicle(bool kinematic) {
    const int carsno = GameManager::Instance().carsno;
    if (carsno == 0) setKinematic(cars[1], kinematic);
    else if (carsno == 1) setKinematic(cars[2], kinematic);
}

void GameController::setCarCameraEnabled(bool on) {
    if (cam)
        if (auto* follow = cam->getComponent<eng::CarCamera>()) follow->setEnabled(on);
}

// gm.i picks the set, and level 8 also counts its stages in gm.i. Some groups are scaled to zero
// and others switched off, so hiding and showing must go through the same case to undo each other.
void GameController::showControlSet(bool on) {
    const float scale = on ? 1.0f : 0.0f;
    switch (GameManager::Instance().i) {
        case 1:
            setGroupScale(controls, {2, 3}, scale);
            setActive(controls[5], on);
            break;
        case 2:
            setGroupScale(controls[4], scale);
            setActive(controls[12], on);
            break;
        case 3: setActive(controls[6], on); break;
        default: break;
    }
}

// The arguments come by value, so the callback is added to a copy. If the dialog is not found, the
// operation named in `then` is not called either, and whatever is chained to the arrival does not
// happen.
void GameController::slide(std::string_view dialog, eng::TweenArgs args, const char* then) {
    eng::GameObject* d = world().find(dialog);
    if (!d) return;
    if (then) {
        args.set("oncomplete", then);
        // The operation belongs to this controller and not to the dialog being moved, so the tween
        // has to be told whom to call.
        args.set("oncompletetarget", gameObject());
    }
    eng::moveTo(*d, args);
}

void GameController::PauseBtnUp() {
    GameManager& gm = GameManager::Instance();
    if (!gm.gameover && !gm.timeover) {
        soundCue(SoundsLocation::Pause);
        gm.carbtn = true;
        hideGroup(controls[19]);
        setCarCameraEnabled(false);
        // Set before the dialog starts to move: from here on endCheck holds the countdown,
        // although the time scale is still untouched.
        gm.pause = true;
        freezeVehicle(true);
        setActive(map, false);
        hideGroup(TPS_Player_UI);
        setGroupScale(controls, {0, 1, 7, 10, 16, 17}, 0.0f);
        setActive(controls, {13, 18}, false);
        showControlSet(false);
        setActive(controls[8], false);
        setListenerPaused(world(), true);
        gm.b_IsDialogOpened = true;
        hudOff(world());
        // The time scale drops to 0 on arrival, through EnableTimeScale, and not at the press of
        // the button.
        slide("PauseDialog", {{"y", 0}, {"easeType", eng::EaseType::easeOutBack}, {"speed", 6}, {"isLocal", true}},
              "EnableTimeScale");
    }
    showInterstitial();
}

void GameController::ResumeBtnUp() {
    soundCue(SoundsLocation::Resume);
    GameManager& gm = GameManager::Instance();
    gm.pause = false;
    setListenerPaused(world(), false);
    gm.carbtn = false;
    showGroup(TPS_Player_UI);
    freezeVehicle(false);
    const int level = gm.i_CurrentLevel;
    // These are the groups that kStartGroups shows for the same levels: 16 for levels 5, 7 and 8,
    // and 17 for level 9. Level 6 changes over to group 16 once gm.count has reached 5. A change
    // in that table has to be repeated here.
    if (level == 5 || level == 7 || level == 8 || (level == 6 && gm.count >= 5)) {
        showGroup(controls[16]);
    } else if (level == 9) {
        showGroup(controls[17]);
    } else {
        setActive(map, true);
        // Vehicle index -1 is level 1, whose start group is controls[13].
        if (gm.carsno == -1) setActive(controls[13], true);
        setGroupScale(controls, {0, 1, 10, 7}, 1.0f);
        showControlSet(true);
    }
    hudOn(world());
    gm.b_IsDialogOpened = false;
    slide("PauseDialog", {{"y", 15}, {"easeType", eng::EaseType::easeOutBack}, {"speed", 3}, {"isLocal", true}});
    // The car camera comes back a moment after the vehicle has been released, not in the same
    // step. The operation is found by its name, so renaming camact means changing this string too.
    invoke("camact", 0.1f);
    setListenerPaused(world(), false);
    world().time().setTimeScale(1.0f);
}

void GameController::camact() { setCarCameraEnabled(true); }

// GameManager outlives the scene: the level number set before loadScene is read by start() in the
// next one. start() does not clear gameover, gamewin, pause or time, so leaving without this would
// carry the ended state into the next attempt.
void GameController::leaveReset() {
    GameManager& gm = GameManager::Instance();
    gm.i = 1;
    gm.a = 1;
    gm.gameover = false;
    gm.gamewin = false;
    gm.pause = false;
    gm.time = false;
    gm.FadeProcess = false;
    gm.b_IsTimeEnable = false;
}

void GameController::NextLevelBtnUp() {
    // The dialog already stands at x 0: the tween is only there to call NextBtnActive.
    slide("LevelCompleteDialog",
          {{"x", 0}, {"easeType", eng::EaseType::easeInOutBounce}, {"speed", 3}, {"isLocal", true}}, "NextBtnActive");
    // ads() set the time scale to 0 when the complete dialog arrived, so it has to be put back
    // before the game can go on.
    world().time().setTimeScale(1.0f);
}

void GameController::NextBtnActive() {
    GameManager& gm = GameManager::Instance();
    leaveReset();
    world().time().setTimeScale(1.0f);
    gm.nextlevel = true;
    // Raised before the selection scene loads, so that scene already finds the new number: after
    // level 3 it is 4.
    ++gm.i_CurrentLevel;
    // A free drive ends here: the next level is a timed one again.
    gm.i_GameMode = 1;
    showInterstitial();
    world().loadScene(kSelectionScene);
}

// Level number and game mode stay as they are, so the reloaded scene sets up the same level again.
void GameController::ReplayBtnUp() {
    setListenerPaused(world(), false);
    leaveReset();
    GameManager::Instance().check1 = 0;
    world().time().setTimeScale(1.0f);
    world().loadScene(kGameplayScene);
}

void GameController::MenuBtnUp() {
    GameManager& gm = GameManager::Instance();
    leaveReset();
    gm.b_IsDialogOpened = false;
    world().time().setTimeScale(1.0f);
    gm.i_CurrentLevel = 1;
    gm.i_GameMode = 1;
    world().loadScene(kMenuScene);
}

void GameController::FreeLevelUp() {
    // Mode 2 makes okbtn return before the level start and makes checking hide the timer. Next and
    // Menu set the mode back to 1.
    GameManager::Instance().i_GameMode = 2;
    world().loadScene(kGameplayScene);
}

void GameController::rateus() {
    auto& app = world().service<eng::Application>();
    // The identifier is appended directly, so the stored address has to end where the identifier
    // begins.
    app.openURL(world().service<eng::Settings>().storeDetailsAddress + app.identifier());
}

void GameController::unlock1() {
    setListenerPaused(world(), false);
    world().time().setTimeScale(1.0f);
    GameManager& gm = GameManager::Instance();
    // Game over goes before time over when both flags are set. With neither set, the call has just
    // brought back sound and time.
    const char* dialog = gm.gameover ? "GameOverDialog" : gm.time ? "TimeOverDialog" : nullptr;
    if (!dialog) return;
    slide(dialog, {{"y", -15}, {"easeType", eng::EaseType::easeOutBack}, {"time", 0.25f}, {"isLocal", true}},
          gm.gameover ? "afterover" : "aftertime");
}

void GameController::afterover() { afterContinue(true); }

void GameController::aftertime() { afterContinue(false); }

void GameController::afterContinue(bool gameOverDialog) {
    // ads() returns early while this is set; without the reset, a second fail in the same attempt
    // would neither request the interstitial nor stop time.
    adscheck = false;
    GameManager& gm = GameManager::Instance();
    switch (gm.i) {
        case 1: setActive(controls[0], true); break;
        case 2:
            setGroupScale(controls, {1, 2}, 1.25f);
            setGroupScale(controls, {3, 4}, 1.0f);
            setActive(map, true);
            if (const Released* r = byLevel(kContinueReleases, gm.i_CurrentLevel))
                for (int k = r->first; k >= 0 && k <= r->last; ++k) setKinematic(things[k], false);
            setKinematic(things[0], false);
            setKinematic(cars[0], false);
            setActive(controls[7], true);
            break;
        default: break;
    }
    // Every control set gets a full tank: an empty one would end the level again
    // as soon as the fuel gauge looks.
    gm.fuelamount = 1.0f;
    if (controls[8])
        if (auto* bar = controls[8]->getComponent<eng::ClippedSprite>()) bar->clipRect = {0.0f, 0.0f, 1.0f, 1.0f};
    hudOn(world());
    gm.check1 = 0;
    gm.popcheck = 0;
    gm.point = 0;
    // endCheck switched this off when it showed time over. While it is off the end check does not
    // look at the countdown, so the added seconds could not run out.
    gm.b_IsTimeEnable = true;
    gm.fuelend = false;
    if (gameOverDialog) gm.gameover = false;
    else gm.time = false;
    // Added to what is left, not set: a time over at 0.9 s goes on with 30.9 s, a game over with
    // 80 s left goes on with 110 s.
    gm.timer += 30.0f;
}

void GameController::videoad() {
    GameManager& gm = GameManager::Instance();
    if (gm.i == 2) gm.fuelamount = 1.0f;
}

void GameController::timeing() { GameManager::Instance().timer += 10.0f; }

// Contrary to its name this stops the game, and DisableTimeScale lets it run again. PauseDialog
// calls it by name on arrival.
void GameController::EnableTimeScale() {
    setListenerPaused(world(), true);
    world().time().setTimeScale(0.0f);
}

void GameController::DisableTimeScale() {
    setListenerPaused(world(), false);
    world().time().setTimeScale(1.0f);
}

void GameController::times1() { EnableTimeScale(); }

void GameController::times11() { DisableTimeScale(); }

void GameController::conoff() {
    setListenerPaused(world(), false);
    GameManager& gm = GameManager::Instance();
    // Changes to control set 2, which showControlSet and afterContinue read later. The groups
    // scaled below are the ones afterContinue restores for that set.
    gm.i = 2;
    setKinematic(cars[0], false);
    setKinematic(things[0], false);
    setActive(controls[7], true);
    setGroupScale(controls, {1, 2}, 1.25f);
    setGroupScale(controls, {3, 4}, 1.0f);
    hudOn(world());
    gm.b_IsTimeEnable = true;
    if (const StageProps* p = byLevel(kConoffProps, gm.i_CurrentLevel)) {
        // The -1 entries are handed on unchecked, so the list and setActive have to take them as
        // nothing.
        for (int k : p->on) setActive(things[k], true);
        setActive(things[p->off], false);
    }
}

void GameController::fuelstop() { setActive(things, {0, 1}, true); }

void GameController::resetcar() {
    if (!position) return;
    position->transform().setLocalPosition({243.8f, 2.38f, 142.95f});
    position->transform().setLocalEulerAngles({0.0f, 90.0f, 0.0f});
}

void GameController::overad() {}

void GameController::wait() {}

}  // namespace game
