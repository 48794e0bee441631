/*
 * Gathers the public fields through which separate scripts pass on level, stage, control and
 * end-of-level state. They are reached through Instance(), and no setter checks a write, so the
 * rules on their values rest with the code that writes and reads them. In the bus ride,
 * `i_CurrentLevel` and `count` together choose the table row of a stop, `left` and `right` record
 * the turn taken at a junction, and `gamewin` or `gameover` is raised before the delayed report.
 * The initial values apply once, when the object is created; starting another level does not bring
 * them back by itself.
 */
#pragma once
// The one shared state of the game, kept for the whole run and never saved.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
// A forward declaration is enough here, because a weak_ptr member accepts an incomplete type.
class Material;
}

namespace game {

class GameManager {
public:
    // The single object, created with its initial values on the first call.
    static GameManager& Instance();
    // Drops the instance so the next Instance() starts afresh (tests only).
    static void ResetForTests();

    bool carbtn = false;
    float fueling = 0.0f;
    float parkingbar = 0.0f;
    int tim = -1;
    int daysky = -1;
    int nightsky = -1;
    int totaloppents = 0;
    bool water = false;
    bool enemy1 = false;
    bool enemy2 = false;
    bool enemy3 = false;
    bool enemy4 = false;
    bool missempty = false;
    bool fireempty = false;
    int totalenemy = 4;
    bool playermissile = false;
    bool enemymissile = false;
    bool backlevel = false;
    bool nextlevel = false;
    int e = 1;
    int c = 1;
    int d = 1;
    int mode = 1;
    int environment = 1;
    bool fuelend = false;
    float fuelamount = 1.0f;
    int point = 0;
    bool pointstop = false;
    int arrowcount = 0;
    bool checkcount = false;
    int cashcount = 0;
    int totalcash = 0;
    int cashamount = 0;
    bool amountcompare = false;
    int amountcount = 0;
    int pincode = 0;
    bool pincodeaccept = false;
    bool atmcardenter = false;
    int Gera = 0;
    bool forwrad = false;
    bool backward = false;
    bool firsttimead = false;
    int shoot = 0;
    int missile = 0;
    bool shootcheck = false;
    int enemy = 0;
    int lives = 3;
    float playerhealth = 1.0f;
    float barfilling = 1.0f;
    bool blink = false;
    bool startinggame = false;
    bool distance = false;
    bool firsttimetag = true;
    bool showtag = true;
    bool playername = false;
    // While this is false the bus puts its steering slider back to the centre on every fixed step,
    // so a turn can only be held while it is true.
    bool up = false;
    bool down = false;
    // Set with `left` by the bus's junction triggers when the slider points the matching way; both
    // are cleared once the slider is exactly at the centre.
    bool right = false;
    bool left = false;
    bool forwad = false;
    int rings_collected = 0;
    bool falling = false;
    bool selection = false;
    bool b_ExitDialogEnable = false;
    bool FadeProcess = false;
    int popcheck = 0;
    bool b_IsFirstTime = false;
    bool b_HeadLightStatus = false;
    bool b_GearBoxFlag1 = false;
    bool b_GearBoxFlag2 = false;
    bool b_IsDialogOpened = false;
    bool b_IsMenuDialogOpened = false;
    // The bus clears this when it hides its controls at a stop or a crash, and sets it again when
    // the controls return.
    bool b_IsTimeEnable = false;
    bool b_IsGameOver = false;
    bool b_IsDialogEnabled = false;
    int a = 1;
    int dig = 0;
    // The stage within the level. The bus looks up a stop's row with the current value and adds 1
    // only when it drives on, so the stop after stage 0 is looked up with 1.
    int count = 0;
    int check1 = 0;
    bool time = false;
    bool gamemanger = false;
    bool pause = false;
    bool timeover = false;
    bool check = false;
    int i_AcceleratorValue = 0;
    // The level number that the stage and bus tables are keyed by. A level without a matching row
    // gets no path or cut-scene from them.
    int i_CurrentLevel = 1;
    int i_GameMode = 1;
    bool ARROW = false;
    float f_Munites = 0.0f;
    float f_Seconds = 0.0f;
    float timer = 30.0f;
    float f_Miliseconds = 0.0f;
    // The control-set code: 1 buttons, 2 wheel, 3 tilt, as in `Steering`. Writing it alone leaves
    // the car package's two steering flags as they were; chooseSteering() changes both together.
    int i = 1;
    eng::Ref<eng::GameObject> go_SpeedText;
    eng::Ref<eng::GameObject> go_Level1;
    eng::Ref<eng::GameObject> go_Level2;
    eng::Ref<eng::GameObject> go_Level3;
    eng::Ref<eng::GameObject> go_Level4;
    eng::Ref<eng::GameObject> go_Level5;
    eng::Ref<eng::GameObject> go_Level6;
    // Switched off by a level 7 row of the truck stage table.
    eng::Ref<eng::GameObject> go_Level7;
    eng::Ref<eng::GameObject> go_Level8;
    eng::Ref<eng::GameObject> go_Level9;
    eng::Ref<eng::GameObject> go_Level10;
    eng::Ref<eng::GameObject> go_Level11;
    eng::Ref<eng::GameObject> go_Level12;
    eng::Ref<eng::GameObject> go_Level13;
    eng::Ref<eng::GameObject> go_Level14;
    eng::Ref<eng::GameObject> go_Level15;
    eng::Ref<eng::GameObject> go_Level16;
    eng::Ref<eng::GameObject> go_Level17;
    eng::Ref<eng::GameObject> go_Level18;
    eng::Ref<eng::GameObject> go_Level19;
    eng::Ref<eng::GameObject> go_Level20;
    eng::Ref<eng::GameObject> go_Level21;
    eng::Ref<eng::GameObject> go_Level22;
    eng::Ref<eng::GameObject> go_Level23;
    eng::Ref<eng::GameObject> go_Level24;
    eng::Ref<eng::GameObject> go_Level25;
    eng::Ref<eng::GameObject> go_Level26;
    eng::Ref<eng::GameObject> go_Level27;
    eng::Ref<eng::GameObject> go_Level28;
    eng::Ref<eng::GameObject> go_Level29;
    eng::Ref<eng::GameObject> go_Level30;
    eng::Ref<eng::GameObject> go_Mission;
    eng::Ref<eng::GameObject> go_MissionImage;
    eng::Ref<eng::GameObject> go_MainCamera;
    eng::Ref<eng::GameObject> go_Timer;
    eng::Ref<eng::GameObject> charCamera;
    eng::Ref<eng::GameObject> go_Level1Camera;
    eng::Ref<eng::GameObject> go_Level2Camera;
    eng::Ref<eng::GameObject> go_Level3Camera;
    eng::Ref<eng::GameObject> go_Level4Camera;
    eng::Ref<eng::GameObject> go_Level5Camera;
    eng::Ref<eng::GameObject> go_Level6Camera;
    eng::Ref<eng::GameObject> go_Level7Camera;
    eng::Ref<eng::GameObject> go_Level8Camera;
    eng::Ref<eng::GameObject> go_Level9Camera;
    eng::Ref<eng::GameObject> go_Level10Camera;
    eng::Ref<eng::GameObject> go_HudCamera;
    // Raised as soon as the last bus stop is served, while the win itself is reported after a
    // delay.
    bool gamewin = false;
    // Raised at the moment of a bus crash, 1.5 s before the failure is reported.
    bool gameover = false;
    int indicate = 1;
    int bus_Number = 0;
    int current_Color = 1;
    float f_Timer = 0.0f;
    // Held weakly, so this object does not keep the material alive; lock it and test the result
    // before use.
    std::weak_ptr<eng::Material> mainmaterial;
    bool colorcheck = false;
    int cars = 0;
    // Index of the player's vehicle. Only 0 to 3 select one; currentVehicleIndex() turns any other
    // value into -1.
    int carsno = 0;
    bool level1 = false;
    bool level2 = false;

private:
    // Private, so that Instance() stays the only way to obtain an object.
    GameManager() = default;
    static std::unique_ptr<GameManager> instance;
};

}  // namespace game
