// Level set-up at scene start, the briefing's OK button and the start of a level.
#include <array>

#include "engine/core/World.h"
#include "engine/packages/hud/Minimap.h"
#include "engine/packages/vehicles/CarCamera.h"
#include "engine/packages/vehicles/CarSettings.h"
#include "game/frontend/MobAdsNetwork.h"
#include "game/frontend/SoundsManager.h"
#include "game/levelflow/GameController.h"
#include "game/levelflow/LevelTables.h"
#include "game/levelflow/MissionHelpers.h"
#include "game/state/GameManager.h"

namespace game {

namespace {

struct Point {
    float x, y, z;
};

// What scene start switches on for a level, in the order it does so.
enum class On : std::uint8_t { none, cam, cam1, car, level };

// One row holds what differs between the levels; vehicleSetup applies the fields in a fixed
// sequence.
struct VehicleSetup {
    // Copied to gm.carsno, which freezeVehicle and ResumeBtnUp read later. In each row `car` is
    // this value plus one.
    int carsno;  // vehicle index of the level
    int car;     // entry of `cars`
    int level;   // entry of `levels`
    std::array<On, 3> order;
    bool placed;
    Point at;  // local position when placed
    bool yaw180;
    bool steeringButtons;  // the package steers neither by wheel nor by tilt
    bool cameraFollows;
    bool mapTarget;
};

// Level 4, for example, is the fourth row: vehicle index 1, so cars[2]. The camera, the car and
// levels[3] go on in that order, the car stays where the scene put it, the steering is by buttons,
// and both car camera and minimap get the car.
constexpr std::array<VehicleSetup, 10> kVehicles = {{
    {-1, 0, 0, {On::car, On::cam1, On::level}, true, {622.86f, 0.9014f, -544.2f}, false, false, false, false},
    {0, 1, 1, {On::cam, On::car, On::level}, true, {796.1f, 1.7f, 10.75f}, true, true, false, true},
    {0, 1, 2, {On::level, On::cam, On::car}, true, {794.67f, 1.7f, -357.9f}, true, true, false, true},
    {1, 2, 3, {On::cam, On::car, On::level}, false, {}, false, true, true, true},
    {2, 3, 4, {On::level, On::car, On::none}, false, {}, false, false, false, false},
    {1, 2, 5, {On::cam, On::car, On::level}, true, {785.86f, 2.2f, -377.7f}, false, true, true, true},
    {2, 3, 6, {On::car, On::level, On::none}, false, {}, false, false, false, false},
    {2, 3, 7, {On::car, On::level, On::none}, false, {}, false, false, false, false},
    {3, 4, 8, {On::car, On::level, On::none}, false, {}, false, false, false, false},
    {0, 1, 9, {On::level, On::cam, On::car}, true, {796.1f, 1.7f, 10.75f}, true, true, false, true},
}};

// Countdown seconds of levels 1 to 30.
constexpr std::array<float, 30> kLevelSeconds = {
    240, 150, 140, 140, 270, 300, 270, 250, 270, 200,  //
    280, 280, 380, 330, 250, 310, 180, 230, 200, 200,  //
    200, 250, 290, 260, 0,   0,   0,   260, 260, 260,
};

// Icons and groups that the briefing's OK button shows (-1: none).
struct BriefingShows {
    int playericon;
    int mapicon;
    int mapicon2;
    bool group15;
};

// Level 10, for example, shows playericon[1], mapicon[5] and mapicon[6] and switches controls[15]
// on. Levels above 16 have no row and show nothing from here.
constexpr std::array<BriefingShows, 16> kBriefing = {{
    {0, 0, -1, false},  {1, 1, -1, true},   {1, 2, -1, true},   {2, 3, -1, true},
    {-1, -1, -1, false}, {2, 4, -1, true},  {-1, 6, -1, false}, {-1, -1, -1, false},
    {-1, -1, -1, false}, {1, 5, 6, true},   {-1, 10, -1, false}, {-1, 11, -1, false},
    {-1, 12, -1, false}, {-1, 13, -1, false}, {-1, 14, -1, false}, {-1, 15, -1, false},
}};

// The control group that the start of a level shows (-1: none).
struct StartGroup {
    bool map;
    int shown;     // switched on
    int rescaled;  // scaled back to one
    bool resetEndState;
};

// Level 2 shows the map, switches controls[14] on and scales controls[15] back. Level 5 leaves the
// map alone, scales controls[16] back and clears the end state. ResumeBtnUp repeats part of this
// choice by level number.
constexpr std::array<StartGroup, 10> kStartGroups = {{
    {true, 13, -1, false}, {true, 14, 15, false},  {true, 14, 15, false}, {true, 14, 15, false},
    {false, -1, 16, true}, {true, 14, 15, false},  {false, -1, 16, true}, {false, -1, 16, true},
    {false, -1, 17, false}, {true, 14, 15, false},
}};

void setRootActive(GameManager& gm, int level, bool on) {
    if (auto* r = levelRoot(gm, level)) setActive(*r, on);
}

}  // namespace

// Without a SoundsManager the cue is dropped, so callers need no test of their own.
void GameController::soundCue(SoundsLocation cue) {
    if (SoundsManager::instance) SoundsManager::instance->Play_Sound(cue);
}

void GameController::showInterstitial() {
    if (MobAdsNetwork::instance) MobAdsNetwork::instance->ShowInterstitial();
}

void GameController::start() {
    if (MobAdsNetwork::instance) MobAdsNetwork::instance->HideBanner();
    soundCue(SoundsLocation::GamePlayMusic);
    setActive(TPS_PlayerCam, false);
    setActive(TPS_Player, false);
    setActive(TPS_Player_UI, false);

    // GameManager keeps its values from the scene before, so the counters and flags of an attempt
    // are set by hand. The level number and the game mode are left alone because they carry the
    // player's choice into this scene.
    GameManager& gm = GameManager::Instance();
    gm.carbtn = false;
    gm.parkingbar = 0.0f;
    gm.fueling = 0.0f;
    gm.totalenemy = 4;
    gm.fuelend = false;
    gm.fuelamount = 1.0f;
    gm.point = 0;
    gm.pointstop = false;
    gm.arrowcount = 0;
    gm.checkcount = false;
    gm.cashcount = 0;
    gm.cashamount = 0;
    gm.Gera = 0;
    gm.atmcardenter = false;
    gm.amountcompare = false;
    gm.amountcount = 0;
    gm.totalcash = 0;
    gm.pincodeaccept = false;
    gm.pincode = 0;
    gm.firsttimead = true;
    gm.playerhealth = 1.0f;
    gm.fireempty = false;
    gm.missempty = false;
    gm.shootcheck = false;
    gm.nextlevel = false;
    gm.backlevel = false;
    gm.shoot = 0;
    gm.missile = 0;
    gm.enemy = 0;
    gm.down = false;
    gm.blink = false;
    setListenerPaused(world(), false);
    gm.firsttimetag = true;
    gm.up = false;
    gm.falling = false;
    gm.barfilling = 1.0f;
    gm.rings_collected = 0;
    gm.popcheck = 0;
    gm.cars = 0;
    // Level 9's fade starts the level while this is 1, and Resume in level 6 changes its control
    // group from 5 on.
    gm.count = 1;
    gm.lives = 3;
    gm.check1 = 0;
    adscheck = false;
    gm.i = 1;
    gm.indicate = 1;

    hideGroup(controls[4]);
    vehicleSetup(gm.i_CurrentLevel);

    gm.b_IsDialogOpened = false;
    gm.b_GearBoxFlag1 = false;
    gm.b_GearBoxFlag2 = false;
    gm.b_HeadLightStatus = false;
    gm.i_AcceleratorValue = 0;
    gm.b_IsGameOver = false;

    // GetLevels has to come first: SetLevels works on the references it stores, and before that
    // they still come from the previous scene or are unset.
    GetLevels();
    SetLevels();
    // Lets the first OnStartLevel run the part that shows controls and starts the countdown.
    start_ = false;
}

void GameController::vehicleSetup(int level) {
    const VehicleSetup* v = byLevel(kVehicles, level);
    if (!v) {
        // Levels past the tenth have no row here: the scene's setup object of the level
        // brings what the level drives and shows (its vehicle, camera, root and controls).
        if (level > static_cast<int>(kVehicles.size()) && level <= static_cast<int>(kLevelSeconds.size()))
            setActive(levels[level - 1], true);
        // gm.carsno is not written on this path, so it keeps the value it had.
        return;
    }
    GameManager& gm = GameManager::Instance();
    gm.carsno = v->carsno;
    const eng::Ref<eng::GameObject> car = cars[v->car];
    // The car camera is told its car before the car wakes up.
    if (v->cameraFollows && cam)
        if (auto* follow = cam->getComponent<eng::CarCamera>()) follow->target = car;
    for (On what : v->order) {
        switch (what) {
            case On::cam: setActive(cam, true); break;
            case On::cam1: setActive(cam1, true); break;
            case On::car: setActive(car, true); break;
            case On::level: setActive(levels[v->level], true); break;
            case On::none: break;
        }
    }
    // Rows without a place keep the position from the scene, and the zero Point in them is not
    // used.
    if (v->placed && car) {
        car->transform().setLocalPosition({v->at.x, v->at.y, v->at.z});
        if (v->yaw180) car->transform().setLocalEulerAngles({0.0f, 180.0f, 0.0f});
    }
    // With both off, the on-screen buttons are left to steer. Rows without the flag do not switch
    // wheel or tilt back on; they leave the shared settings as they stand.
    if (v->steeringButtons) {
        auto& steering = world().service<eng::CarSettings>();
        steering.steerWithWheel = false;
        steering.steerByTilt = false;
    }
    if (v->mapTarget && map)
        if (auto* m = map->getComponent<eng::Minimap>()) m->target = car;
}

void GameController::GetLevels() {
    GameManager& gm = GameManager::Instance();
    eng::World& w = world();
    gm.charCamera = w.find("M_Camera");
    // levelRoot gives the address of the slot in GameManager, so the loop fills the slots for
    // "Level1" to "Level10". It is dereferenced untested and must have a slot for each of these
    // numbers.
    for (int n = 1; n <= 10; ++n) *levelRoot(gm, n) = w.find("Level" + std::to_string(n));
    gm.go_SpeedText = w.find("BusSpeed");
    gm.go_Mission = w.find("CurrentMission");
    gm.go_MissionImage = w.find("BgMission");
    gm.go_MainCamera = w.find("DriveMainCamera");
    for (int n = 1; n <= 7; ++n) *levelCamera(gm, n) = w.find("CameraLevel" + std::to_string(n));
    gm.go_HudCamera = w.find("HudCamera");
    gm.go_Timer = w.find("TimerBg");
}

// Starts from a clean state with roots and cameras off. OnStartLevel later switches on the root of
// the current level, and ShowAnimation the camera of a cut-scene.
void GameController::SetLevels() {
    GameManager& gm = GameManager::Instance();
    for (int n = 1; n <= 10; ++n) setRootActive(gm, n, false);
    for (int n = 1; n <= 7; ++n) setActive(*levelCamera(gm, n), false);
}

void GameController::okbtn() {
    GameManager& gm = GameManager::Instance();
    const int level = gm.i_CurrentLevel;
    if (const BriefingShows* b = byLevel(kBriefing, level)) {
        // An index of -1 goes straight to the list, which has to answer it with an empty
        // reference.
        setActive(playericon[b->playericon], true);
        setActive(mapicon[b->mapicon], true);
        setActive(mapicon[b->mapicon2], true);
        if (b->group15) setActive(controls[15], true);
    }
    if (level == 1) {
        setActive(TPS_PlayerCam, true);
        setActive(TPS_Player, true);
        setActive(TPS_Player_UI, true);
    } else if (level == 7) {
        endStateReset();
        // In a timed game OnStartLevel below switches the countdown on again; in free drive it
        // stays off.
        gm.b_IsTimeEnable = false;
    }
    if (gm.i_GameMode != 1) return;  // free drive: no countdown
    start_ = false;
    setActive(storybg, false);
    // Level 9 starts late: Fireani shows things[0], the fade begins 5 s later, and OnStartLevel is
    // called when the screen is dark. The other levels start at once.
    if (level == 9) Fireani();
    else OnStartLevel();
}

// Unlike leaveReset this leaves b_IsTimeEnable alone. OnStartLevel switches the countdown on just
// before calling it, and clearing the flag here would leave the level without one.
void GameController::endStateReset() {
    setListenerPaused(world(), false);
    GameManager& gm = GameManager::Instance();
    gm.i = 1;
    gm.gameover = false;
    gm.gamewin = false;
    gm.pause = false;
    gm.time = false;
    gm.a = 1;
    gm.check1 = 0;
    gm.FadeProcess = false;
    world().time().setTimeScale(1.0f);
}

void GameController::OnStartLevel() {
    GameManager& gm = GameManager::Instance();
    const int level = gm.i_CurrentLevel;
    // Controls and countdown are brought up once per start. A second call with start_ set still
    // refills the timer and activates the root; callers that want the whole start clear start_
    // first.
    if (!start_) {
        hudOn(world());
        gm.b_IsTimeEnable = true;
        if (const StartGroup* g = byLevel(kStartGroups, level)) {
            if (g->map) setActive(map, true);
            setActive(controls[g->shown], true);
            showGroup(controls[g->rescaled]);
            if (g->resetEndState) endStateReset();
        }
    }
    // Set afresh on each call, so level 1 goes back to 240 s however much was left.
    if (const float* seconds = byLevel(kLevelSeconds, level)) gm.timer = *seconds;
    gm.b_IsDialogOpened = false;
    start_ = true;
    // Levels 1 to 23 go by their own number, while 24 to 30 share the root go_Level24.
    if (level >= 1 && level <= 23) setRootActive(gm, level, true);
    else if (level >= 24 && level <= 30) setActive(gm.go_Level24, true);
    if (level == 5) gm.firsttimetag = true;
}

void GameController::checking() {
    GameManager& gm = GameManager::Instance();
    if (gm.i_GameMode != 1) {
        setActive(gm.go_Timer, false);
        return;
    }
    // Cleared so that OnStartLevel goes through its whole start even if the level is already
    // running.
    start_ = false;
    setKinematic(position, false);
    OnStartLevel();
}

void GameController::Fireani() {
    setActive(things[0], true);
    // fade is called by name, and for level 9 it is the step that leads on to OnStartLevel.
    invoke("fade", 5.0f);
}

// Moves on within the scene, without a reload: in level 3, root 3 goes off, root 4 goes on and the
// level number becomes 4. Level 10 has no next root to show, but the number still rises to 11. The
// timer is not touched here.
void GameController::ShowNewLevelInstructions() {
    GameManager& gm = GameManager::Instance();
    const int level = gm.i_CurrentLevel;
    if (level >= 1 && level <= 9) {
        setRootActive(gm, level, false);
        setRootActive(gm, level + 1, true);
    } else if (level == 10) {
        setActive(gm.go_Level10, false);
    }
    ++gm.i_CurrentLevel;
}

void GameController::indicat() { setActive(indicate, false); }

void GameController::connection() { setActive(connect, false); }

void GameController::controlSetting() {
    const int level = GameManager::Instance().i_CurrentLevel;
    if (level == 4 || level == 5) log().infof("control setting of level {}", level);
}

void GameController::camController() {}

}  // namespace game
