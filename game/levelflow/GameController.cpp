/*
 * Registers GameController's fields and methods under text names, so they can be reached by name
 * as well as through C++. It is a table and holds no game logic. Each entry pairs a string with a
 * member pointer, and here the two always spell the same name.
 */
#include "game/levelflow/GameController.h"

#include "engine/core/Register.h"

namespace game {

ENG_COMPONENT(GameController, eng::Behaviour) {
    // The compiler checks the member pointer but not the string: a misspelt pointer fails to
    // build, while a misspelt string still compiles and registers another name.
    c.field("cars", &GameController::cars);
    c.field("levels", &GameController::levels);
    c.field("controls", &GameController::controls);
    c.field("mapicon", &GameController::mapicon);
    c.field("playericon", &GameController::playericon);
    c.field("things", &GameController::things);
    c.field("cam", &GameController::cam);
    c.field("cam1", &GameController::cam1);
    c.field("map", &GameController::map);
    // Case and underscores are part of the name, so this string has to keep the exact spelling its
    // users have.
    c.field("TPS_PlayerCam", &GameController::TPS_PlayerCam);
    c.field("TPS_Player", &GameController::TPS_Player);
    c.field("TPS_Player_UI", &GameController::TPS_Player_UI);
    c.field("storybg", &GameController::storybg);
    c.field("position", &GameController::position);
    c.field("fadeImg", &GameController::fadeImg);
    c.field("ta", &GameController::ta);
    c.field("indicate", &GameController::indicate);
    c.field("connect", &GameController::connect);
    c.field("ridecash", &GameController::ridecash);

    // Methods go through `op` and data members through `field`. Giving one of these methods an
    // overload would make its plain member pointer ambiguous, and the entry would then need a
    // cast.
    c.op("GetLevels", &GameController::GetLevels);
    c.op("SetLevels", &GameController::SetLevels);
    c.op("okbtn", &GameController::okbtn);
    c.op("OnStartLevel", &GameController::OnStartLevel);
    c.op("checking", &GameController::checking);
    c.op("ShowNewLevelInstructions", &GameController::ShowNewLevelInstructions);
    c.op("Fireani", &GameController::Fireani);
    c.op("indicat", &GameController::indicat);
    c.op("connection", &GameController::connection);
    c.op("controlSetting", &GameController::controlSetting);
    c.op("camController", &GameController::camController);

    c.op("ShowLevelCompleteDialog", &GameController::ShowLevelCompleteDialog);
    c.op("ShowTimeOver", &GameController::ShowTimeOver);
    c.op("ShowGameOverDialog", &GameController::ShowGameOverDialog);
    c.op("ShowLevelOverDialog", &GameController::ShowLevelOverDialog);
    // `ads` and `ads1` are separate entries, as are `times1` and `times11` further down; mixing up
    // a pair still compiles when the signatures agree.
    c.op("ads", &GameController::ads);
    c.op("ads1", &GameController::ads1);

    c.op("PauseBtnUp", &GameController::PauseBtnUp);
    c.op("ResumeBtnUp", &GameController::ResumeBtnUp);
    c.op("camact", &GameController::camact);
    c.op("NextLevelBtnUp", &GameController::NextLevelBtnUp);
    c.op("NextBtnActive", &GameController::NextBtnActive);
    c.op("ReplayBtnUp", &GameController::ReplayBtnUp);
    c.op("MenuBtnUp", &GameController::MenuBtnUp);
    c.op("FreeLevelUp", &GameController::FreeLevelUp);
    c.op("rateus", &GameController::rateus);
    c.op("unlock1", &GameController::unlock1);
    c.op("afterover", &GameController::afterover);
    c.op("aftertime", &GameController::aftertime);
    c.op("videoad", &GameController::videoad);
    c.op("timeing", &GameController::timeing);
    c.op("EnableTimeScale", &GameController::EnableTimeScale);
    c.op("DisableTimeScale", &GameController::DisableTimeScale);
    c.op("times1", &GameController::times1);
    c.op("times11", &GameController::times11);
    c.op("conoff", &GameController::conoff);
    c.op("fuelstop", &GameController::fuelstop);
    c.op("resetcar", &GameController::resetcar);
    c.op("overad", &GameController::overad);
    // Other components register a `wait` too; each entry points at its own class's method, so the
    // shared name is no clash in C++.
    c.op("wait", &GameController::wait);

    // Renaming a method here takes two edits, the pointer and the string, plus one wherever the
    // old name is used as text.
    c.op("ShowAnimation", &GameController::ShowAnimation);
    c.op("camer", &GameController::camer);
    c.op("camer11", &GameController::camer11);
    c.op("camercc", &GameController::camercc);
    c.op("waitg", &GameController::waitg);
    c.op("fade", &GameController::fade);
    c.op("hideControls", &GameController::hideControls);
}

}  // namespace game
