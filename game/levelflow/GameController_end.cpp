// The end of a level: the per-frame end check, the complete dialogs with the
// reward and the next level's key, the fail dialogs and the freeze behind them.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "engine/tween/TweenService.h"
#include "game/frontend/SoundsLocation.h"
#include "game/levelflow/GameController.h"
#include "game/levelflow/LevelTables.h"
#include "game/levelflow/MissionHelpers.h"
#include "game/state/BoolPrefs.h"
#include "game/state/GameManager.h"

namespace game {

namespace {

// Levels above this have no end check: their countdown runs below zero.
constexpr int kLastTimedLevel = 16;

}  // namespace

void GameController::update() { endCheck(); }

void GameController::showDialog(std::string_view dialog, eng::TweenArgs args, const char* then) {
    if (!world().find(dialog)) return;
    log().infof("{} shown", dialog);
    slide(dialog, std::move(args), then);
}

void GameController::endCheck() {
    GameManager& gm = GameManager::Instance();
    if (gm.i_CurrentLevel > kLastTimedLevel) return;
    if (!gm.pause && gm.gamewin && gm.check1 == 2)
        if (GameController* complete = gamePlayController(world())) complete->ShowLevelCompleteDialog();
    if (!(gm.timer < 1.0f) || !gm.b_IsTimeEnable) {
        heldCountdown.reset();
        return;
    }
    // While the pause dialog is open the time-over waits for Resume; the countdown is not stopped for good.
    // Game time still runs while the dialog slides in, so the countdown is held here: left to run it
    // would pass zero, end the game for good and leave nothing for Resume to show.
    if (gm.pause) {
        if (!heldCountdown) heldCountdown = gm.timer;
        gm.timer = *heldCountdown;
        return;
    }
    heldCountdown.reset();
    gm.time = true;
    GameController* gc = gamePlayController(world());
    if (gc) gc->ShowTimeOver();
    if (!gm.gamewin && !gm.gameover) {
        setPauseButtonEnabled(world(), false);
        ShowTimeOver();
    } else if (gm.check1 == 2) {
        if (gc) gc->ShowLevelCompleteDialog();
    } else {
        // The win or the fail came too late: a guard that runs now shows time over.
        gm.check1 = 1;
        if (gc) gc->ShowTimeOver();
    }
    gm.blink = false;
    gm.b_IsTimeEnable = false;
}

void GameController::ShowLevelCompleteDialog() {
    GameManager& gm = GameManager::Instance();
    if (!win && !gm.b_IsGameOver) {
        const int level = gm.i_CurrentLevel;
        hideGroup(controls[19]);
        hideGroup(controls[4]);
        const int camera = level >= 1 && level <= 5 ? level : level >= 6 && level <= 9 ? 7 : 0;
        if (auto* c = levelCamera(gm, camera)) setActive(*c, false);
        setActive(gm.go_HudCamera, true);
        eng::Prefs& prefs = world().prefs();
        prefs.setInt("Dollars", prefs.getInt("Dollars", 0) + ridecash);
        const char* dialog = level == 10 ? "GameCompleteDialog" : "LevelCompleteDialog";
        showDialog(dialog, {{"x", 0}, {"easeType", eng::EaseType::easeInOutBounce}, {"speed", 6}, {"isLocal", true}},
                   "ads1");
        // After the last level there is no next one to unlock.
        if (level != 10) BoolPrefs::SetBool(prefs, "LEVEL_" + std::to_string(level + 1) + "_LOCKED", false);
        soundCue(SoundsLocation::LevelComplete);
    }
    win = true;
}

void GameController::failDialog(std::string_view dialog) {
    hideGroup(controls[19]);
    hideGroup(controls[4]);
    setActive(controls, {13, 14, 15, 16, 17}, false);
    setActive(map, false);
    if (eng::GameObject* t = world().find("TimerText"))
        if (auto* tick = t->getComponent<eng::AudioSource>()) tick->stop();
    hudOff(world());
    soundCue(SoundsLocation::LevelFail);
    showDialog(dialog, {{"y", 0}, {"easeType", eng::EaseType::easeOutBack}, {"speed", 6}, {"isLocal", true}}, "ads");
}

void GameController::ShowTimeOver() {
    failDialog("TimeOverDialog");
    setActive(ta, false);
}

void GameController::ShowGameOverDialog() { failDialog("GameOverDialog"); }

void GameController::ShowLevelOverDialog() { failDialog("LevelOverDialog"); }

void GameController::ads() {
    if (adscheck) return;
    adscheck = true;
    showInterstitial();
    setListenerPaused(world(), true);
    world().time().setTimeScale(0.0f);
}

void GameController::ads1() { ads(); }

}  // namespace game
