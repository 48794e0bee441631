// The truck and forklift stages: the stage table by trigger, level and flags,
// the stage fade and its full-dark switch, the finish line, and the forklift
// pose, hand-back and stop scene tables.
#include <cctype>
#include <string>
#include <vector>

#include "engine/packages/hud/Minimap.h"
#include "game/levelflow/MissionHelpers.h"
#include "support/TruckDeliveryFixture.h"

namespace {

using missions_test::kStep;
using missions_test::TruckStages;

// Flag bits: check .. check4.
enum : unsigned { C = 1, C1 = 2, C2 = 4, C3 = 8, C4 = 16 };

// What an entry leads to: no effect, a stage fade, or the "wait" call without a fade, run at once
// or after a delay.
enum class After { nothing, fade, waitIn };

// One table row: the level and trigger entered, the flags held beforehand, and the state expected
// straight after the entry. The flags and destroyed columns are bit sets in which bit k stands for
// win->flag(k) or stops[k].
struct StageCase {
    int level;
    const char* trigger;
    unsigned preset;  // flags set before the entry
    bool stopped;     // the vehicle's body kinematic
    bool hidden;      // the head-up display off
    After then;
    float waitIn;  // seconds before `wait` (then == waitIn); 0 at once
    // Seconds the entry adds to the countdown, compared as a difference from the timer read just
    // before it.
    float bonus;
    bool win;
    int count;
    unsigned flags;  // flags after the entry
    // For example 10 is binary 1010, so stops[1] and stops[3] are gone while stops[0] and stops[2]
    // remain.
    unsigned destroyed;  // bits of stops[0]..[3] destroyed
    bool truckFrozen;
};

// Builds the test name of a row. GoogleTest takes only letters, digits and underscores here, so
// the space in "Finish Line" is dropped. The preset and the row index keep names unique when a
// level and trigger repeat: the fourth row becomes L10_10complete_pre1_3.
std::string caseName(const ::testing::TestParamInfo<StageCase>& info) {
    std::string n = "L" + std::to_string(info.param.level) + "_";
    for (char ch : std::string(info.param.trigger))
        if (std::isalnum(static_cast<unsigned char>(ch))) n += ch;
    return n + "_pre" + std::to_string(info.param.preset) + "_" + std::to_string(info.index);
}

// The flags column is the whole set after the entry, presets included, so level 10's "11complete"
// entered with C ends at C | C1. In levels 11 to 14 a row named "Anything" shows that the flags,
// not the name, choose the stage: level 11 first sets C1 and destroys stops[0], and entered again
// with C1 it sets C, raises the count to 2 and destroys stops[2].
const StageCase kStageCases[] = {
    // level, trigger, preset, stopped, hidden, then, waitIn, bonus, win, count, flags, destroyed, truck
    {1, "1complete", 0, true, true, After::fade, 0, 0, false, 1, C, 0, false},
    {1, "1complete", C, true, true, After::fade, 0, 0, false, 1, C, 0, false},  // levels 1 to 5 test no flag
    {10, "10complete", 0, true, true, After::fade, 0, 0, false, 1, C, 0, false},  // any name: row 1 first
    {10, "10complete", C, true, true, After::fade, 0, 3, false, 1, C | C2, 0, false},
    {10, "11complete", C, true, true, After::fade, 0, 5, true, 1, C | C1, 0, false},
    {2, "2complete", 0, true, true, After::fade, 0, 0, false, 1, C1, 1, false},
    {11, "Anything", 0, true, true, After::fade, 0, 0, false, 1, C1, 1, false},
    {11, "Anything", C1, true, true, After::fade, 0, 5, true, 2, C | C1, 4, false},
    {2, "21complete", 0, true, true, After::fade, 0, 5, true, 2, C, 4, false},
    {3, "3complete", 0, true, true, After::fade, 0, 0, false, 1, C2, 10, false},
    {12, "Anything", 0, true, true, After::fade, 0, 0, false, 1, C2, 10, false},
    {3, "31complete", 0, true, true, After::waitIn, 0.5f, 5, true, 1, C1, 0, false},
    {12, "Anything", C2, true, true, After::waitIn, 0.5f, 5, true, 1, C1 | C2, 0, false},
    {4, "4complete", 0, true, true, After::waitIn, 0.5f, 5, true, 1, C3, 1, false},
    {13, "Anything", 0, true, true, After::waitIn, 0.5f, 5, true, 1, C3, 4, false},
    {5, "5complete", 0, true, true, After::fade, 0, 0, false, 1, C, 1, false},
    {14, "Anything", 0, true, true, After::fade, 0, 0, false, 1, C, 2, false},
    {6, "6complete", 0, true, true, After::fade, 0, 3, false, 1, C1, 0, false},
    {6, "61complete", 0, true, true, After::fade, 0, 5, true, 1, C2, 0, false},
    {7, "7complete", 0, true, true, After::fade, 0, 3, false, 1, C2, 0, false},
    {7, "71complete", 0, true, true, After::fade, 0, 5, true, 1, C1, 0, false},
    {8, "8complete", 0, true, true, After::fade, 0, 3, false, 1, C3, 0, false},
    {8, "81complete", 0, true, true, After::fade, 0, 5, true, 1, C1, 0, false},
    {9, "9complete", 0, true, true, After::fade, 0, 3, false, 1, C2, 0, false},
    {9, "91complete", 0, true, true, After::fade, 0, 5, true, 1, C1, 0, false},
    {12, "12complete", C1 | C2, true, true, After::fade, 0, 0, false, 1, C1 | C2 | C3, 0, false},
    {12, "13complete", C1 | C2 | C3, true, true, After::waitIn, 0, 3, true, 1, C | C1 | C2 | C3, 0, false},
    {6, "Collider6", 0, false, false, After::fade, 0, 0, false, 1, C2, 0, true},
    {7, "Finish Line", 0, false, true, After::waitIn, 6.0f, 6, true, 1, C1, 0, false},
    {7, "Collider72", 0, false, false, After::waitIn, 0.5f, 0, false, 1, C2, 0, true},
    {7, "Collider4", 0, false, false, After::fade, 0, 0, false, 1, C, 0, true},
    {8, "Collider1", 0, false, false, After::fade, 0, 0, false, 1, C1, 0, true},
    {8, "Finish Line", 0, false, true, After::waitIn, 6.0f, 6, true, 1, C2, 0, false},
    {8, "Collider4", 0, false, false, After::fade, 0, 0, false, 1, C3, 0, true},
    {8, "Collider8", 0, false, false, After::fade, 0, 0, false, 1, C4, 0, true},
    // No row: a taken stage, a name of another level, a level without stages.
    {6, "6complete", C1, false, false, After::nothing, 0, 0, false, 1, C1, 0, false},
    {5, "1complete", 0, false, false, After::nothing, 0, 0, false, 1, 0, 0, false},
    {15, "1complete", 0, false, false, After::nothing, 0, 0, false, 1, 0, 0, false},
    {7, "Collider6", 0, false, false, After::nothing, 0, 0, false, 1, 0, 0, false},
};

struct StageTable : TruckStages, ::testing::WithParamInterface<StageCase> {};

// Runs one row: build the level, load the preset flags, enter the trigger once, then compare each
// column. The fade is only checked for having started; what it does at full dark and at its end is
// covered by the fade tests further down.
TEST_P(StageTable, RowRunsItsEffectsAndThen) {
    const StageCase& c = GetParam();
    build(c.level);
    // Writes all five flags, clear bits included, so the row does not depend on what build leaves
    // in them. A preset of C1 | C2 is 6, which sets flags 1 and 2 and clears 0, 3 and 4.
    for (int k = 0; k < 5; ++k) win->flag(k) = (c.preset >> k) & 1u;
    const float timer = gm().timer;

    enter(c.trigger);

    EXPECT_EQ(stopped(), c.stopped);
    EXPECT_EQ(!hudOn(), c.hidden);
    EXPECT_EQ(fading(), c.then == After::fade);
    // A waitIn of 0 means that "wait" has already run when enter returns, so the dialog is up and
    // nothing is pending. "13complete" is that case; a row with 0.5 must instead have the call
    // pending and no dialog yet.
    const bool waitNow = c.then == After::waitIn && c.waitIn == 0.0f;
    EXPECT_EQ(win->isInvoking("wait"), c.then == After::waitIn && !waitNow);
    EXPECT_EQ(shown("LevelCompleteDialog"), waitNow);
    EXPECT_FLOAT_EQ(gm().timer - timer, c.bonus);
    EXPECT_EQ(gm().gamewin, c.win);
    EXPECT_EQ(gm().count, c.count);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(win->flag(k), ((c.flags >> k) & 1u) != 0) << "flag " << k;
    EXPECT_EQ(truck->getComponent<eng::Rigidbody>()->isKinematic, c.truckFrozen);
    w->frame(kStep);
    // A destroyed stop reads as null, while one that is merely switched off does not, so this
    // tells the two apart. The bits are compared after one more frame.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(!stops[k], ((c.destroyed >> k) & 1u) != 0) << "stop " << k;
}

INSTANTIATE_TEST_SUITE_P(Rows, StageTable, ::testing::ValuesIn(kStageCases), caseName);

// The object has a stage's name but the wrong tag, so no stage may start, yet the dialog flag is
// still cleared. The second entry, with the stage tag, shows that the flag is cleared on that path
// too.
TEST_F(TruckStages, AnotherTagOnlyClearsTheDialogFlag) {
    build(1);
    gm().b_IsDialogOpened = true;
    enter("1complete", "Untagged");
    EXPECT_FALSE(gm().b_IsDialogOpened);
    EXPECT_FALSE(stopped());
    EXPECT_TRUE(hudOn());
    EXPECT_FALSE(win->check);
    gm().b_IsDialogOpened = true;
    enter("1complete");
    EXPECT_FALSE(gm().b_IsDialogOpened);
}

// Controls are hidden in two ways, and a change must keep them apart: the first five are scaled to
// zero, while 5 and 6 are deactivated. The countdown flag is set beforehand so that a stop which
// cleared it would be noticed.
TEST_F(TruckStages, StopHidesEveryControlButKeepsTheCountdown) {
    build(6);
    gm().b_IsTimeEnable = true;
    enter("6complete");
    for (int k = 0; k < 5; ++k) EXPECT_EQ(scaleOf(controls[k]), 0.0f) << k;
    EXPECT_FALSE(controls.at(5)->activeSelf());
    EXPECT_FALSE(controls.at(6)->activeSelf());
    EXPECT_FALSE(win->anima.at(0)->activeSelf());
    EXPECT_FALSE(win->carcamer->activeSelf());
    EXPECT_FALSE(win->map->activeSelf());
    EXPECT_TRUE(gm().b_IsTimeEnable);
}

// A refused guarded fade leaves the rest of the row done.
TEST_F(TruckStages, GuardedRowWhileHeldStopsWithoutFade) {
    // Each pass sets just one of pause, gameover and timeover, which shows that any one of them
    // alone refuses the fade. SetUp and TearDown are called by hand so that no pass inherits the
    // flag or the hidden controls of the one before.
    for (int held = 0; held < 3; ++held) {
        SCOPED_TRACE(held);
        SetUp();
        build(6);
        if (held == 0) gm().pause = true;
        if (held == 1) gm().gameover = true;
        if (held == 2) gm().timeover = true;
        enter("6complete");
        EXPECT_TRUE(stopped());
        EXPECT_FALSE(hudOn());
        EXPECT_EQ(scaleOf(controls[0]), 0.0f);
        EXPECT_FALSE(fading());
        TearDown();
    }
    // The loop ends on a TearDown and GoogleTest calls it once more after the body, so the fixture
    // is set up again for that last call. The other looping tests here end the same way.
    SetUp();
}

// `time` (the countdown's own end flag) is not among the guard's flags.
TEST_F(TruckStages, GuardedFadeIgnoresTimeFlag) {
    build(6);
    gm().time = true;
    enter("6complete");
    EXPECT_TRUE(fading());
}

// Unguarded rows fade whatever the state.
TEST_F(TruckStages, PlainFadeRunsWhilePaused) {
    build(8);
    gm().pause = true;
    enter("Collider1");
    EXPECT_TRUE(fading());
}

// The two entries have different names, but it is the flag left by the first that selects the
// second stage. After the second fade the dialog must be absent at 0.9 seconds and present at 1.1,
// which brackets the one-second delay.
TEST_F(TruckStages, Level11SecondStageEndsTheLevelOneSecondAfterItsFade) {
    build(11);
    win->chart = {};  // no replacement: the same vehicle meets both triggers
    enter("First");
    finishFade();
    EXPECT_FALSE(win->isInvoking("wait"));
    EXPECT_TRUE(camers.at(3)->activeSelf());  // lifterun of the first stage
    enter("Second");
    EXPECT_EQ(gm().count, 2);
    finishFade();
    EXPECT_TRUE(camers.at(4)->activeSelf());  // the dark switch at count 2
    step(0.9f);
    EXPECT_FALSE(shown("LevelCompleteDialog"));
    step(0.2f);
    EXPECT_TRUE(shown("LevelCompleteDialog"));
}

// The steps add up to 0.45 and then 0.55 seconds, on either side of the half-second delay.
TEST_F(TruckStages, Level4CompleteWinsHalfASecondLaterWithoutFade) {
    build(4);
    enter("4complete");
    EXPECT_FALSE(fading());
    step(0.45f);
    EXPECT_FALSE(shown("LevelCompleteDialog"));
    step(0.1f);
    EXPECT_TRUE(shown("LevelCompleteDialog"));
    EXPECT_EQ(cues(), 1);
}

// Unlike the other winning rows, the finish line leaves the body moving: it spins for a second,
// then wait2 stops it, and the dialog follows six seconds after the entry. The steps straddle both
// moments: 0.95 and 1.05 seconds for the stop, 5.95 and 6.05 for the dialog.
TEST_F(TruckStages, FinishLineSpinsTheVehicleForOneSecond) {
    build(7);
    const eng::Vec3 cam = win->carcamer->transform().localPosition();
    enter("Finish Line");
    EXPECT_TRUE(stops.at(0)->activeSelf());
    EXPECT_TRUE(playing(stops[0]));
    // The camera is raised by 3 relative to where it stood, so the position is saved before the
    // entry, and x and z must not change.
    const eng::Vec3 up = win->carcamer->transform().localPosition();
    EXPECT_FLOAT_EQ(up.y, cam.y + 3.0f);
    EXPECT_FLOAT_EQ(up.x, cam.x);
    EXPECT_FLOAT_EQ(up.z, cam.z);
    EXPECT_FLOAT_EQ(body().angularVelocity().z, 2.0f);
    // Started by hand so that the later check sees wait2 silence it and does not pass on a sound
    // that never played.
    win->timer->getComponent<eng::AudioSource>()->play();
    step(0.95f);
    EXPECT_FALSE(stopped());
    step(0.1f);
    EXPECT_TRUE(stopped());  // wait2
    EXPECT_FALSE(playing(win->timer));
    EXPECT_FALSE(win->map->activeSelf());
    step(4.9f);
    EXPECT_FALSE(shown("LevelCompleteDialog"));
    step(0.1f);
    EXPECT_TRUE(shown("LevelCompleteDialog"));
}

TEST_F(TruckStages, MinimapIconsGoAtTheTwelfthStage) {
    build(12);
    // Both flags are needed to reach the "12complete" row. With neither set, level 12 takes its
    // first stage whatever the trigger is called.
    win->check1 = win->check2 = true;
    enter("12complete");
    w->frame(kStep);
    EXPECT_EQ(chart.at(0)->getComponent<eng::MinimapIcon>(), nullptr);
    EXPECT_EQ(chart.at(7)->getComponent<eng::MinimapIcon>(), nullptr);
}

// A partial hide: the level root goes, controls 0 to 3 shrink to zero and the pause button loses
// both its picture and its input, but control 4 and the rest of the display stay. Turning off only
// the button's renderer would leave it clickable though unseen.
TEST_F(TruckStages, Collider72HidesDrivingGroupsAndPauseOnly) {
    build(7);
    eng::GameObject* root = w->createObject("Level7Root");
    gm().go_Level7 = root;
    enter("Collider72");
    EXPECT_FALSE(root->activeSelf());
    for (int k = 0; k < 4; ++k) EXPECT_EQ(scaleOf(controls[k]), 0.0f) << k;
    EXPECT_EQ(scaleOf(controls[4]), 1.0f);
    EXPECT_FALSE(w->find("PauseBtn")->getComponent<eng::MeshRenderer>()->enabled());
    EXPECT_FALSE(w->find("PauseBtn")->getComponent<eng::SpriteButton>()->enabled());
    EXPECT_TRUE(hudOn());
}

// ---- The stage fade ----

TEST_F(TruckStages, FirstFadeOfLevel1SwapsTheVehicle) {
    // Follows one fade through its three moments: on the way to dark, the switch at full dark, and
    // the end, where the vehicle is exchanged and the sound returns.
    build(1);
    enter("1complete");
    EXPECT_TRUE(listenerPaused());
    // Stops partway, with the image half opaque, to catch the darkening before it is complete.
    step(0.06f);
    EXPECT_FLOAT_EQ(win->fadeImg->getComponent<eng::Image>()->color.a, 0.5f);
    finishFade();
    // The dark switch: stops[0] gone, then lifterun.
    EXPECT_FALSE(stops[0]);
    // The value lifterun leaves, as its own tests below also expect, which shows that the dark
    // switch ran it.
    EXPECT_EQ(gm().i, 3);
    EXPECT_TRUE(camers.at(0)->activeSelf());
    EXPECT_TRUE(stops.at(1)->activeSelf());
    EXPECT_TRUE(win->map->activeSelf());
    EXPECT_TRUE(hudOn());
    EXPECT_TRUE(controls.at(7)->activeSelf());
    // The end: chart[0] in place of the vehicle, check cleared, sound back.
    EXPECT_TRUE(chart.at(0)->activeSelf());
    EXPECT_FALSE(player->activeSelf());
    EXPECT_FALSE(win->check);
    EXPECT_FALSE(listenerPaused());
    EXPECT_TRUE(gm().FadeProcess);
    // This first fade ends with the pair back at its starting values, 0 and 1. A fade begun with
    // FadeProcess already set ends at 1 and 0 instead, as the later-fade test shows.
    EXPECT_FLOAT_EQ(win->tranparancy, 0.0f);
    EXPECT_FLOAT_EQ(win->tranparancy1, 1.0f);
}

// Which chart entry takes the vehicle's place when the first fade ends, given the level, the stage
// count and the check flag.
struct ReplacementCase {
    int level;
    int count;
    bool check;
    int chart;  // -1: no replacement
};

struct Replacements : TruckStages, ::testing::WithParamInterface<ReplacementCase> {};

// Calls fade directly, without a trigger, so that no stage row alters check or count before the
// choice is made. The vehicle must stay active exactly when there is no replacement.
TEST_P(Replacements, FirstFadeChoosesByLevel) {
    const ReplacementCase& c = GetParam();
    build(c.level, c.count);
    win->check = c.check;
    win->fade();
    finishFade();
    for (int k = 0; k < 3; ++k) EXPECT_EQ(chart.at(k)->activeSelf(), k == c.chart) << k;
    EXPECT_EQ(player->activeSelf(), c.chart < 0);
    // Paused by the darkening; only a replacement brings the sound back.
    EXPECT_EQ(listenerPaused(), c.chart < 0);
    EXPECT_TRUE(gm().FadeProcess);
}

// Level 10 needs check set to get chart[0], and level 2 gets chart[2] at count 1 but nothing at
// count 2. Levels 4 and 6 keep their vehicle.
INSTANTIATE_TEST_SUITE_P(Levels, Replacements,
                         ::testing::Values(ReplacementCase{1, 1, false, 0}, ReplacementCase{10, 1, true, 0},
                                           ReplacementCase{10, 1, false, -1}, ReplacementCase{3, 1, false, 1},
                                           ReplacementCase{12, 1, false, 1}, ReplacementCase{5, 1, false, 0},
                                           ReplacementCase{14, 1, false, 0}, ReplacementCase{2, 1, false, 2},
                                           ReplacementCase{11, 1, false, 2}, ReplacementCase{2, 2, false, -1},
                                           ReplacementCase{6, 1, false, -1}, ReplacementCase{4, 1, false, -1}));

// Setting FadeProcess beforehand makes even the first entry count as a later fade, so its values
// stay at 1 and 0. The second fade starts from those end values, has almost nothing left to cover
// and so finishes sooner. The sound stays paused because no vehicle was swapped.
TEST_F(TruckStages, LaterFadeStartsFromTheLastValuesAndSwapsNothing) {
    build(6);
    gm().FadeProcess = true;
    enter("6complete");
    const float first = finishFade();
    EXPECT_FLOAT_EQ(win->tranparancy, 1.0f);
    EXPECT_FLOAT_EQ(win->tranparancy1, 0.0f);
    EXPECT_TRUE(player->activeSelf());
    enter("61complete");
    const float second = finishFade();
    EXPECT_LT(second, first);  // one step each way
    EXPECT_TRUE(listenerPaused());
}

// No stage entry asks for the win here, so the pending "wait" comes from the end of the fade
// itself. The step of 1.05 seconds just outlasts its delay.
TEST_F(TruckStages, CountTwoFadeEndCallsOk) {
    build(3, 2);
    win->fade();
    finishFade();
    EXPECT_TRUE(win->isInvoking("wait"));
    step(1.05f);
    EXPECT_TRUE(shown("LevelCompleteDialog"));
}

// Starts from the values a finished later fade leaves behind. Without the reset, the new fade
// would be cut to a single step each way.
TEST_F(TruckStages, RowsResettingTheFadeStartAfresh) {
    build(8);
    win->tranparancy = 1.0f;
    win->tranparancy1 = 0.0f;
    enter("Collider8");
    EXPECT_FLOAT_EQ(win->tranparancy, 0.0f);
    EXPECT_FLOAT_EQ(win->tranparancy1, 1.0f);
}

// What full dark switches on for a level and count: one of the stops, one of the cameras, or
// neither.
struct DarkCase {
    int level;
    int count;
    int stopOn;    // stops[k] switched on at full dark, -1 none
    int cameraOn;  // camers[k] on, -1 none
};
struct DarkSwitch : TruckStages, ::testing::WithParamInterface<DarkCase> {};

TEST_P(DarkSwitch, ByLevelAndCount) {
    const DarkCase& c = GetParam();
    build(c.level, c.count);
    // With no replacement vehicles the fade's end has nothing to swap in, which leaves only the
    // dark switch to observe.
    win->chart = {};
    win->fade();
    finishFade();
    for (int k = 0; k < 5; ++k) EXPECT_EQ(camers.at(k)->activeSelf(), k == c.cameraOn) << "camera " << k;
    // Only stops[2] and stops[3] are compared, the two that the cases name; the cameras are
    // compared in full, so an extra one left on fails.
    for (int k = 2; k < 4; ++k) EXPECT_EQ(stops.at(k)->activeSelf(), k == c.stopOn) << "stop " << k;
}

// Level 11 at count 3 expects the same camera as level 2 at count 2, so the second camera is not
// tied to a count of exactly 2. Levels 5 and 14 switch on a stop and no camera.
INSTANTIATE_TEST_SUITE_P(Levels, DarkSwitch,
                         ::testing::Values(DarkCase{2, 1, -1, 3}, DarkCase{2, 2, -1, 4}, DarkCase{11, 1, -1, 3},
                                           DarkCase{11, 3, -1, 4}, DarkCase{3, 1, -1, 1}, DarkCase{12, 2, -1, 1},
                                           DarkCase{5, 1, 2, -1}, DarkCase{14, 1, 3, -1}, DarkCase{6, 1, -1, -1},
                                           DarkCase{4, 1, -1, -1}));

// ---- lifterun, hide1, unhide1, animation ----

TEST_F(TruckStages, LifterunPlacesTheForkliftInLevels5And14) {
    struct Place {
        int level;
        eng::Vec3 at, euler;
    };
    for (const Place& p : {Place{5, {-11, 11, -133.5f}, {-90, 0, -90}}, Place{14, {-30.7f, 11, -148.7f}, {-90, 180, -180}}}) {
        SCOPED_TRACE(p.level);
        SetUp();
        build(p.level);
        game::hudOff(*w);
        win->lifterun();
        const eng::Transform& t = chart.at(0)->transform();
        EXPECT_FLOAT_EQ(t.localPosition().x, p.at.x);
        EXPECT_FLOAT_EQ(t.localPosition().y, p.at.y);
        EXPECT_FLOAT_EQ(t.localPosition().z, p.at.z);
        EXPECT_FLOAT_EQ(t.localEulerAngles().x, p.euler.x);
        EXPECT_FLOAT_EQ(t.localEulerAngles().y, p.euler.y);
        EXPECT_FLOAT_EQ(t.localEulerAngles().z, p.euler.z);
        EXPECT_EQ(gm().i, 3);
        EXPECT_FALSE(win->carcamer->activeSelf());
        EXPECT_TRUE(hudOn());
        EXPECT_TRUE(controls.at(7)->activeSelf());
        TearDown();
    }
    SetUp();
}

// The display comes back while the pause button's renderer stays off, so hudOn alone does not show
// that everything was restored.
TEST_F(TruckStages, LifterunOfLevels2And3ShowsOnlyTheTimerRenderers) {
    for (int level : {2, 3, 11, 12}) {
        SCOPED_TRACE(level);
        SetUp();
        build(level);
        game::hudOff(*w);
        win->lifterun();
        EXPECT_TRUE(hudOn());
        EXPECT_FALSE(w->find("PauseBtn")->getComponent<eng::MeshRenderer>()->enabled());
        // Levels 2 and 11 both leave 2 when divided by 9 and use control 9; levels 3 and 12 leave
        // 3 and use control 8.
        EXPECT_TRUE(controls.at(level % 9 == 2 ? 9 : 8)->activeSelf());
        TearDown();
    }
    SetUp();
}

// Where hide1 puts the player for a given stage count; with posed false it must leave the player
// where it was.
struct PoseCase {
    int count;
    bool posed;
    eng::Vec3 at;
    float yaw;
};
struct ForkliftPose : TruckStages, ::testing::WithParamInterface<PoseCase> {};

TEST_P(ForkliftPose, Hide1ByCount) {
    const PoseCase& c = GetParam();
    build(6, c.count);
    // An arbitrary start that matches none of the poses, so both a missing move and an unwanted
    // one show up. At count 4 the player must still be at 5, 6, 7 with a yaw of 0.
    player->transform().setLocalPosition({5, 6, 7});
    win->hide1();
    EXPECT_EQ(gm().i, 2);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(scaleOf(controls[k]), 0.0f) << k;
    EXPECT_EQ(scaleOf(controls[4]), 1.0f);
    EXPECT_FALSE(win->map->activeSelf());
    EXPECT_TRUE(win->liftcontrol->activeSelf());
    const eng::Transform& t = player->transform();
    const eng::Vec3 at = c.posed ? c.at : eng::Vec3{5, 6, 7};
    EXPECT_FLOAT_EQ(t.localPosition().x, at.x);
    EXPECT_FLOAT_EQ(t.localPosition().y, at.y);
    EXPECT_FLOAT_EQ(t.localPosition().z, at.z);
    EXPECT_FLOAT_EQ(t.localEulerAngles().y, c.posed ? c.yaw : 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Counts, ForkliftPose,
                         ::testing::Values(PoseCase{1, true, {250, 0.513f, 321.57f}, 90},
                                           PoseCase{2, true, {237.24f, 2.42f, 209.12f}, 180},
                                           PoseCase{3, true, {250, 0.513f, 323.25f}, 90},
                                           PoseCase{4, false, {}, 0}));

// The stop that unhide1 switches off for a level, the two it switches on, and whether man is
// active afterwards.
struct UnhideCase {
    int level;
    bool man;
    int off;
    int on1, on2;
};
struct Unhide : TruckStages, ::testing::WithParamInterface<UnhideCase> {};

// Each thing unhide1 should change is first put in the opposite state: controls hidden, the old
// stop on, the body kinematic and the fade values at their end. Otherwise several checks would
// pass without it doing anything.
TEST_P(Unhide, BackToDrivingByLevel) {
    const UnhideCase& c = GetParam();
    build(c.level);
    win->hide();
    stops.at(c.off)->setActive(true);
    body().isKinematic = true;
    // Only the height is rewritten, from 30 to -4.24; x and z must keep their values.
    player->transform().setLocalPosition({12, 30, -8});
    win->tranparancy = 1.0f;
    win->tranparancy1 = 0.0f;
    win->unhide1();
    EXPECT_FLOAT_EQ(win->tranparancy, 0.0f);
    EXPECT_FLOAT_EQ(win->tranparancy1, 1.0f);
    // The controls return at a scale of 1.25, not at the 1 that the untouched fifth control shows
    // in the pose test.
    for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(scaleOf(controls[k]), 1.25f) << k;
    EXPECT_TRUE(playing(win->timer));
    EXPECT_TRUE(win->map->activeSelf());
    EXPECT_TRUE(hudOn());
    EXPECT_EQ(gm().count, 2);
    EXPECT_EQ(win->man->activeSelf(), c.man);
    EXPECT_FALSE(stops.at(c.off)->activeSelf());
    EXPECT_TRUE(stops.at(c.on1)->activeSelf());
    EXPECT_TRUE(stops.at(c.on2)->activeSelf());
    const eng::Vec3 p = player->transform().localPosition();
    EXPECT_FLOAT_EQ(p.x, 12.0f);
    EXPECT_FLOAT_EQ(p.y, -4.24f);
    EXPECT_FLOAT_EQ(p.z, -8.0f);
    EXPECT_FALSE(stopped());
}

// Level 4 is left out because it follows a shorter path, tested next.
INSTANTIATE_TEST_SUITE_P(Levels, Unhide,
                         ::testing::Values(UnhideCase{3, true, 5, 6, 7}, UnhideCase{6, false, 8, 13, 14},
                                           UnhideCase{7, true, 1, 16, 17}, UnhideCase{8, false, 8, 19, 20},
                                           UnhideCase{9, false, 22, 23, 24}, UnhideCase{10, false, 8, 26, 27}));

// Level 4 gets its controls and display back and nothing more: the count stays 1, the body stays
// kinematic, the height stays 30 and no stop is switched on. Its hand-over must not advance the
// stage as the other levels do.
TEST_F(TruckStages, UnhideInLevel4OnlyBringsTheControlsBack) {
    build(4);
    win->hide();
    body().isKinematic = true;
    player->transform().setLocalPosition({12, 30, -8});
    win->unhide1();
    for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(scaleOf(controls[k]), 1.25f) << k;
    EXPECT_TRUE(hudOn());
    EXPECT_EQ(gm().count, 1);
    EXPECT_TRUE(stopped());
    EXPECT_FLOAT_EQ(player->transform().localPosition().y, 30.0f);
    for (int k = 0; k < 28; ++k) EXPECT_FALSE(stops.at(k)->activeSelf()) << k;
}

// The stop that animation shows for a level and count, and the method it schedules, with the delay
// in seconds.
struct SceneCase {
    int level;
    int count;
    int shown;        // stops[k]
    const char* op;   // called after the delay
    float delay;
};
struct StopScene : TruckStages, ::testing::WithParamInterface<SceneCase> {};

TEST_P(StopScene, LiftsShowsAndCallsLater) {
    const SceneCase& c = GetParam();
    build(c.level, c.count);
    player->transform().setLocalPosition({1, 2, 3});
    win->animation();
    EXPECT_FLOAT_EQ(player->transform().localPosition().y, 52.0f);
    EXPECT_TRUE(stops.at(c.shown)->activeSelf());
    step(c.delay - 0.05f);
    EXPECT_TRUE(win->isInvoking(c.op));
    step(0.1f);
    EXPECT_FALSE(win->isInvoking(c.op));
}

// The count decides how a scene ends: level 3 shows stops[5] and returns to driving at count 1,
// but shows stops[8] and calls "wait" at count 2. In the unhide1 cases the stop shown is the one
// unhide1 later switches off for that level, such as 22 in level 9, so the two tables must change
// together.
INSTANTIATE_TEST_SUITE_P(Levels, StopScene,
                         ::testing::Values(SceneCase{1, 1, 1, "wait", 3}, SceneCase{5, 2, 1, "wait", 3},
                                           SceneCase{2, 1, 3, "wait", 3}, SceneCase{3, 1, 5, "unhide1", 3},
                                           SceneCase{3, 2, 8, "wait", 3}, SceneCase{4, 1, 10, "wait", 4},
                                           SceneCase{6, 1, 8, "unhide1", 4}, SceneCase{8, 2, 8, "wait", 4},
                                           SceneCase{10, 1, 8, "unhide1", 4}, SceneCase{7, 1, 1, "unhide1", 3},
                                           SceneCase{7, 2, 3, "wait", 4}, SceneCase{9, 1, 22, "unhide1", 5},
                                           SceneCase{9, 2, 1, "wait", 3}));

TEST_F(TruckStages, StopSceneOfLevel11DoesNothing) {
    build(11);
    player->transform().setLocalPosition({1, 2, 3});
    win->animation();
    EXPECT_FLOAT_EQ(player->transform().localPosition().y, 2.0f);
    // Without a name this asks whether any call at all is pending, so a scene scheduled under
    // another name would fail as well.
    EXPECT_FALSE(win->isInvoking());
    for (int k = 0; k < 28; ++k) EXPECT_FALSE(stops.at(k)->activeSelf()) << k;
}

// ---- A scene without the named objects ----

TEST_F(TruckStages, EveryStepSkipsWhatTheSceneLacks) {
    const std::vector<std::string> names = {"1complete", "2complete", "21complete", "3complete", "31complete",
                                            "4complete", "5complete", "6complete", "61complete", "Collider6",
                                            "Finish Line", "Collider72", "Collider4", "Collider1", "Collider8",
                                            "12complete", "13complete", "10complete", "11complete"};
    // Each level gets a GameWin whose references are never filled in, because build is not called;
    // level and count are therefore set by hand. There are no expectations: the test passes if
    // every call and every delayed call returns without a crash.
    for (int level = 1; level <= 14; ++level) {
        SCOPED_TRACE(level);
        SetUp();
        gm().i_CurrentLevel = level;
        gm().count = 1;
        auto* bare = player->addComponent<game::GameWin>();
        for (const std::string& n : names) {
            eng::Collider& c = thing(n.c_str(), "MissionCollider");
            // Calls the handler directly rather than through physics, so each name reaches it in
            // every level, including names that belong to other levels.
            bare->onTriggerEnter(c);
        }
        bare->hide1();
        bare->animation();
        bare->unhide1();
        bare->lifterun();
        bare->fade();
        // Long enough for the delayed calls to run too, the longest in the tables above being the
        // six seconds of the finish line.
        step(8.0f);
        TearDown();
    }
    SetUp();
}

}  // namespace
