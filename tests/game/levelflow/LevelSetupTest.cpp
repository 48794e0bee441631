/*
 * Checks what the gameplay scene sets up for each level: the vehicle, cameras and map target at
 * the start, the shared state in GameManager, the countdown time, and the icons and controls that
 * the briefing's OK brings. Most tests put wrong values in place first, so that a value the start
 * skips shows up. Loading does the set-up, okbtn or checking starts the level, and OnStartLevel
 * gives the timer its value.
 */
#include <algorithm>
#include <cmath>
#include <vector>
#include <optional>

#include "GameplayFixture.h"
#include "engine/audio/Audio.h"
#include "engine/packages/hud/Minimap.h"
#include "engine/packages/vehicles/CarCamera.h"
#include "engine/packages/vehicles/CarSettings.h"
#include "engine/physics/Rigidbody.h"

namespace levelflow_test {
namespace {

// What one level's start must leave behind. An entry of -1 means that no element of that array is
// on, and an empty `at` means that the position is not checked.
struct VehicleCase {
    int level;
    int carsno;
    int car;    // entry of `cars` switched on (-1: none)
    int setup;  // entry of `levels` switched on (-1: none)
    std::optional<eng::Vec3> at;
    bool yaw180;
    bool carCamera;  // `cam` switched on
    bool follows;    // the car camera follows the car
    bool mapTarget;
    bool buttonsSteer;
};

TEST_F(Gameplay, SceneStartSetsTheLevelsVehicleUp) {
    const VehicleCase cases[] = {
        {1, -1, 0, 0, eng::Vec3{622.86f, 0.9014f, -544.2f}, false, false, false, false, false},
        {2, 0, 1, 1, eng::Vec3{796.1f, 1.7f, 10.75f}, true, true, false, true, true},
        {3, 0, 1, 2, eng::Vec3{794.67f, 1.7f, -357.9f}, true, true, false, true, true},
        {4, 1, 2, 3, std::nullopt, false, true, true, true, true},
        {5, 2, 3, 4, std::nullopt, false, false, false, false, false},
        {6, 1, 2, 5, eng::Vec3{785.86f, 2.2f, -377.7f}, false, true, true, true, true},
        {7, 2, 3, 6, std::nullopt, false, false, false, false, false},
        {8, 2, 3, 7, std::nullopt, false, false, false, false, false},
        {9, 3, 4, 8, std::nullopt, false, false, false, false, false},
        {10, 0, 1, 9, eng::Vec3{796.1f, 1.7f, 10.75f}, true, true, false, true, true},
        {11, 7, -1, -1, std::nullopt, false, false, false, false, false},
    };
    for (const VehicleCase& c : cases) {
        SCOPED_TRACE(c.level);
        // No level uses this value before 11, whose row expects it back unchanged: level 11 sets
        // no car and leaves carsno alone.
        gm().carsno = 7;
        auto& steering = w->service<eng::CarSettings>();
        // Both are switched on before each load, so finding both off afterwards proves that this
        // start chose the buttons.
        steering.steerWithWheel = true;
        steering.steerByTilt = true;
        load(c.level);
        game::GameController& g = gc();
        EXPECT_EQ(gm().carsno, c.carsno);
        // Checks the whole array and not just the chosen entry, so a second car left on is caught
        // too.
        for (int k = 0; k < 5; ++k) EXPECT_EQ(g.cars.at(k)->activeSelf(), k == c.car) << "car " << k;
        for (int k = 0; k < 10; ++k) EXPECT_EQ(g.levels.at(k)->activeSelf(), k == c.setup) << "setup " << k;
        EXPECT_EQ(g.cam->activeSelf(), c.carCamera);
        EXPECT_EQ(g.cam1->activeSelf(), c.level == 1);
        if (c.at) {
            const eng::Vec3 p = local(g.cars.at(c.car));
            EXPECT_NEAR(p.x, c.at->x, 1e-3f);
            EXPECT_NEAR(p.z, c.at->z, 1e-3f);
        }
        // Level 11 has no car, and -1 must not reach the array.
        if (c.car >= 0) {
            const float yaw = g.cars.at(c.car)->transform().localEulerAngles().y;
            EXPECT_EQ(std::abs(yaw - 180.0f) < 0.01f, c.yaw180) << yaw;
        }
        eng::GameObject* car = c.car >= 0 ? g.cars.at(c.car) : nullptr;
        // A row that sets no target leaves the scene's own: the car camera on the car of
        // levels 2, 3 and 10, the map on the armed car of level 14.
        EXPECT_EQ(g.cam->getComponent<eng::CarCamera>()->target.get(), c.follows ? car : g.cars.at(1));
        EXPECT_EQ(g.map->getComponent<eng::Minimap>()->target.get(), c.mapTarget ? car : g.cars.at(2));
        EXPECT_EQ(!steering.steerWithWheel && !steering.steerByTilt, c.buttonsSteer);
    }
}

TEST_F(Gameplay, SceneStartResetsTheSharedStateAndRegistersTheLevelObjects) {
    game::GameManager& s = gm();
    // Everything below is spoiled on purpose before the load. The reference stays good across it
    // because the manager lives outside the world.
    s.fuelamount = 0.2f;
    s.count = 4;
    s.check1 = 2;
    s.i = 3;
    s.popcheck = 1;
    s.blink = true;
    s.b_IsGameOver = true;
    s.firsttimetag = false;
    s.nextlevel = true;
    s.totalenemy = 0;
    s.gamewin = true;  // left for the dialog buttons to clear
    w->service<eng::Audio>().setListenerPaused(true);
    load(3);
    EXPECT_FLOAT_EQ(s.fuelamount, 1.0f);
    EXPECT_EQ(s.count, 1);
    EXPECT_EQ(s.check1, 0);
    EXPECT_EQ(s.i, 1);
    EXPECT_EQ(s.popcheck, 0);
    EXPECT_FALSE(s.blink);
    EXPECT_FALSE(s.b_IsGameOver);
    EXPECT_TRUE(s.firsttimetag);
    EXPECT_FALSE(s.nextlevel);
    // Was 0 before the load, so the 4 comes from the start of the level.
    EXPECT_EQ(s.totalenemy, 4);
    EXPECT_TRUE(s.gamewin);
    EXPECT_FALSE(w->service<eng::Audio>().listenerPaused());
    EXPECT_FALSE(gc().start_);
    EXPECT_EQ(scaleOf(control(4)), 0.0f);

    EXPECT_EQ(s.go_Level3.get(), obj("Level3"));
    EXPECT_EQ(s.go_Level7Camera.get(), obj("CameraLevel7"));
    EXPECT_EQ(s.go_MainCamera.get(), obj("DriveMainCamera"));
    EXPECT_EQ(s.go_HudCamera.get(), obj("HudCamera"));
    EXPECT_EQ(s.go_Timer.get(), obj("TimerBg"));
    EXPECT_EQ(s.charCamera.get(), obj("M_Camera"));
    // The level roots end at 10, so this reference stays empty.
    EXPECT_FALSE(s.go_Level11);
    // All roots and cut-scene cameras wait switched off; the level's own root comes on with the
    // briefing's OK.
    for (int n = 1; n <= 10; ++n) EXPECT_FALSE(obj("Level" + std::to_string(n))->activeSelf()) << n;
    for (int n = 1; n <= 7; ++n) EXPECT_FALSE(obj("CameraLevel" + std::to_string(n))->activeSelf()) << n;
}

TEST_F(Gameplay, EachLevelGetsItsCountdownTime) {
    // Entry 0 belongs to level 1. Levels 25 to 27 have a written time of 0, which is not the same
    // as having none.
    const float seconds[30] = {240, 150, 140, 140, 270, 300, 270, 250, 270, 200, 280, 280, 380, 330, 250,
                               310, 180, 230, 200, 200, 200, 250, 290, 260, 0,   0,   0,   260, 260, 260};
    load(1);
    // 0 and 31 lie just outside the table and must leave the timer as it was.
    for (int level = 0; level <= 31; ++level) {
        gm().i_CurrentLevel = level;
        // A value found nowhere in the table, so an untouched timer can be told from one that was
        // set: level 2 gives 150, level 31 stays at 12.5.
        gm().timer = 12.5f;
        gc().OnStartLevel();
        const float want = level >= 1 && level <= 30 ? seconds[level - 1] : 12.5f;
        EXPECT_EQ(gm().timer, want) << "level " << level;
    }
}

// The icon lists hold the indexes that must be on, and the rest must be off. The group numbers are
// entries of the controller's `controls`.
struct BriefingCase {
    int level;
    std::vector<int> playericons, mapicons;
    bool group15;
    int shownGroup;     // switched on by the start (-1: none)
    int rescaledGroup;  // scaled back to one by the start (-1: none)
    bool mapOn;
};

TEST_F(Gameplay, BriefingOkShowsTheLevelsIconsAndStartsIt) {
    const BriefingCase cases[] = {
        {1, {0}, {0}, false, 13, -1, true},  {2, {1}, {1}, true, 14, 15, true},  {3, {1}, {2}, true, 14, 15, true},
        {4, {2}, {3}, true, 14, 15, true},   {5, {}, {}, false, -1, 16, false},  {6, {2}, {4}, true, 14, 15, true},
        {7, {}, {6}, false, -1, 16, false},  {8, {}, {}, false, -1, 16, false},  {10, {1}, {5, 6}, true, 14, 15, true},
        {12, {}, {11}, false, -1, -1, false},
    };
    for (const BriefingCase& c : cases) {
        SCOPED_TRACE(c.level);
        load(c.level);
        // Raised before the OK to show which levels clear the end state as they start and which
        // leave it.
        gm().gamewin = true;
        gc().okbtn();
        game::GameController& g = gc();
        // An icon has to be on exactly when its index is in the row's list. Level 10 lists map
        // icons 5 and 6, so those two are on and the other fourteen off.
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(g.playericon.at(k)->activeSelf(), std::count(c.playericons.begin(), c.playericons.end(), k) > 0)
                << "player icon " << k;
        for (int k = 0; k < 16; ++k)
            EXPECT_EQ(g.mapicon.at(k)->activeSelf(), std::count(c.mapicons.begin(), c.mapicons.end(), k) > 0)
                << "map icon " << k;
        EXPECT_EQ(control(15)->activeSelf(), c.group15);
        if (c.shownGroup >= 0) {
            EXPECT_TRUE(control(c.shownGroup)->activeSelf());
        }
        if (c.rescaledGroup >= 0) {
            EXPECT_EQ(scaleOf(control(c.rescaledGroup)), 1.0f);
        }
        EXPECT_EQ(g.map->activeSelf(), c.mapOn);
        EXPECT_EQ(g.TPS_Player->activeSelf(), c.level == 1);
        // Levels 5, 7 and 8 restart inside the scene: their start clears the end state.
        EXPECT_EQ(gm().gamewin, !(c.level == 5 || c.level == 7 || c.level == 8));

        EXPECT_FALSE(g.storybg->activeSelf());
        EXPECT_TRUE(g.start_);
        EXPECT_TRUE(gm().b_IsTimeEnable);
        EXPECT_EQ(hudParts(), 4);
        // Level 12 has no root object to look up.
        if (c.level <= 10) {
            EXPECT_TRUE(obj("Level" + std::to_string(c.level))->activeSelf());
        }
        // Read after the OK, because starting the level sets the timer.
        const float started = gm().timer;
        step(1.0f);
        EXPECT_LT(gm().timer, started) << "the countdown runs";
    }
}

TEST_F(Gameplay, FreeDriveShowsTheIconsButStartsNoCountdown) {
    // In this mode the OK stops after the icons: the story panel stays up and the level is not
    // started.
    gm().i_GameMode = 2;
    load(2);
    gc().okbtn();
    EXPECT_TRUE(gc().mapicon.at(1)->activeSelf());
    EXPECT_TRUE(gc().storybg->activeSelf());
    EXPECT_FALSE(gc().start_);
    const float before = gm().timer;
    step(1.0f);
    EXPECT_EQ(gm().timer, before);
    EXPECT_FALSE(gm().b_IsTimeEnable);

    // Called directly, it also takes the timer's background away in this mode.
    gc().checking();
    EXPECT_FALSE(obj("TimerBg")->activeSelf());
}

TEST_F(Gameplay, CheckingReleasesThePositionBodyAndStarts) {
    load(4);
    gc().checking();
    // The body must come under the physics when the level starts, and checking does that without
    // the OK.
    EXPECT_FALSE(gc().position->getComponent<eng::Rigidbody>()->isKinematic);
    EXPECT_TRUE(gc().start_);
    EXPECT_EQ(gm().timer, 140.0f);
    // A second start only sets the time again.
    gm().timer = 3.0f;
    gc().OnStartLevel();
    EXPECT_EQ(gm().timer, 140.0f);
}

TEST_F(Gameplay, NewLevelInstructionsMoveToTheNextRoot) {
    load(3);
    obj("Level3")->setActive(true);
    // Switches the current level's root off and the next one on, and moves the level number up by
    // one.
    gc().ShowNewLevelInstructions();
    EXPECT_FALSE(obj("Level3")->activeSelf());
    EXPECT_TRUE(obj("Level4")->activeSelf());
    EXPECT_EQ(gm().i_CurrentLevel, 4);

    gm().i_CurrentLevel = 10;
    obj("Level10")->setActive(true);
    // No root follows level 10, so the call must cope with a missing one: the old root goes off
    // and the number still moves to 11.
    gc().ShowNewLevelInstructions();
    EXPECT_FALSE(obj("Level10")->activeSelf());
    EXPECT_EQ(gm().i_CurrentLevel, 11);
}

}  // namespace
}  // namespace levelflow_test
