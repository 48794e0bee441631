#pragma once
// The stage script of the truck and forklift levels, on the player's vehicle
// (beside its rigid body and, in the forklift levels, the cargo trigger
// `load`). "MissionCollider" triggers run the stage table of TruckStageTables.h:
// the vehicle stops, the controls hide, and a stage fade switches cameras,
// panels and vehicles at its darkest, or the level is won.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/missions/StageRows.h"

namespace game {

class GameWin : public eng::Behaviour {
public:
    float tranparancy = 0.0f;   // darkening alpha of the stage fade
    float tranparancy1 = 1.0f;  // lightening alpha
    eng::Ref<eng::GameObject> fadeImg;
    // [0]..[4] driving groups, [5] [6] further controls, [7] the panel of
    // levels 1, 5, 10, 14, [8] of levels 3 and 12, [9] of levels 2 and 11.
    eng::RefList<eng::GameObject> controls;
    eng::Ref<eng::GameObject> map;
    eng::Ref<eng::GameObject> timer;  // its sound stops after the finish line
    eng::Ref<eng::GameObject> man;
    eng::Ref<eng::GameObject> carcamer;
    eng::Ref<eng::GameObject> liftcontrol;
    eng::RefList<eng::GameObject> stops;
    // Once-only flags of the stage table.
    bool check = false;
    bool check1 = false;
    bool check2 = false;
    bool check3 = false;
    bool check4 = false;
    eng::RefList<eng::GameObject> anima;
    eng::RefList<eng::GameObject> chart;   // replacements of the vehicle; [0] and [7] carry minimap icons
    eng::RefList<eng::GameObject> camers;  // stage cameras

    void awake() override;
    void onTriggerEnter(eng::Collider& other) override;

    void hide();
    void wait();
    void ok();
    void wait2();
    void lifterun();
    void hide1();
    void unhide1();
    void animation();
    void liftin() {}

    // The flag of a stage-table row (0 `check` .. 4 `check4`).
    bool& flag(int which);
    // Runs the stage table for a trigger of that name in the current level;
    // whether a row matched.
    bool runStage(std::string_view triggerName);
    // The stage fade that rows start (the guarded one tests the end flags first).
    void fade();

private:
    StageContext context();
    void carryOut(const StageThen& t);
    void doStep(int code, int index, float value);
    void stopVehicle();
    void finishLine();
    void fadeReset();
    void guardedFade();
    void stageSwitch();
    void chooseReplacement();
    void timerSound(bool play);
};

}  // namespace game
