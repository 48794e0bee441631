#pragma once
// The tables of the truck and forklift stages (`GameWin`), as rows run by the
// stage-row interpreter. Levels 10 to 14 repeat the stages of levels 1 to 5
// in pairs; their rows take any "MissionCollider" trigger while the row's
// flag is clear, so the stages come in the order the triggers are reached.
#include <array>
#include <string_view>

#include "game/missions/StageRows.h"

namespace game::truck {

// The arrays of `GameWin` that rows name; the single objects ignore the index.
enum Arr : int { controls, stops, chart, camers, anima, map, man, carcamer, liftcontrol };

// Steps that `GameWin` carries out itself.
enum class Do : int {
    stopVehicle,   // its own rigid body kinematic
    hide,          // the `hide` operation
    win,           // `gamewin` set
    bonus,         // `value` seconds added to the countdown
    removeIcons,   // the minimap-icon components of chart[index] removed
    truckFrozen,   // "Model_Truck" made kinematic
    fadeReset,     // the two alphas back to 0 and 1
    level7Off,     // `go_Level7` switched off
    pauseBtnOff,   // the renderer and the button of "PauseBtn" disabled
    finishLine,    // the finish-line sequence
    lifterun,      // the `lifterun` operation
    controlSet,    // `i` = value
    hudOn,         // head-up display on
    timerBgOn,     // the renderers of "TimerText" and "TimerBg" on
    chartPose,     // chart[0] posed for the forklift: index 0 level 5, 1 level 14
    lowered,       // the vehicle at (world x, -4.24, world z)
    released,      // its rigid body dynamic again
    lifted,        // the vehicle at its world position raised by 50
};

// What a stage row, or the stop scene, does after its steps.
enum class Then : int { none, guardedFade, fade, waitAfter, waitNow, unhide1After };

// The once-only flags `check` .. `check4`; `none` for no flag.
enum Flag : int { fCheck, fCheck1, fCheck2, fCheck3, fCheck4, fNone };

// A row of the stage table: the trigger name (empty: any name), the flag it
// sets and whether it also tests it, and its steps and "then" for its level.
struct TruckStage {
    std::string_view trigger;
    Flag flag;
    bool testsFlag;
    StageRow row;
};

namespace detail {
using namespace game::rows;

constexpr StageStep step(Do d, float value = 0.0f) { return custom(d, 0, value); }
constexpr StageStep stepAt(Do d, int index) { return custom(d, index); }

// Named levels 1 to 5: no flag tested, the flag still set.
constexpr TruckStage named(std::string_view name, int level, Flag f, std::initializer_list<StageStep> steps,
                           StageThen t) {
    return TruckStage{name, f, false, anyStage(level, steps, t)};
}
// The second level of a pair: any trigger while the flag is clear.
constexpr TruckStage anyName(int level, Flag f, std::initializer_list<StageStep> steps, StageThen t) {
    return TruckStage{{}, f, true, anyStage(level, steps, t)};
}
// A named stage of levels 6 to 12 (tests its flag).
constexpr TruckStage once(std::string_view name, int level, Flag f, std::initializer_list<StageStep> steps,
                          StageThen t) {
    return TruckStage{name, f, true, anyStage(level, steps, t)};
}

constexpr StageThen guarded = then(Then::guardedFade);
constexpr StageThen fade = then(Then::fade);
constexpr StageThen waitAfter(float s) { return then(Then::waitAfter, s); }

// Rows 8 and 9, which levels 7 to 10 repeat under their own names.
constexpr TruckStage firstPart(std::string_view name, int level, Flag f) {
    return once(name, level, f, {step(Do::stopVehicle), step(Do::hide), step(Do::bonus, 3)}, guarded);
}
constexpr TruckStage lastPart(std::string_view name, int level, Flag f) {
    return once(name, level, f, {step(Do::stopVehicle), step(Do::hide), step(Do::win), step(Do::bonus, 5)}, guarded);
}
}  // namespace detail

// First match wins, in this order.
inline constexpr std::array kStages = [] {
    using namespace detail;
    const StageStep stop = step(Do::stopVehicle);
    const StageStep hide = step(Do::hide);
    const StageStep win = step(Do::win);
    const StageStep frozen = step(Do::truckFrozen);
    const StageStep reset = step(Do::fadeReset);
    return std::array{
        named("1complete", 1, fCheck, {stop, hide}, guarded),
        anyName(10, fCheck, {stop, hide}, guarded),
        named("2complete", 2, fCheck1, {stop, destroy(stops, 0), hide}, guarded),
        anyName(11, fCheck1, {stop, destroy(stops, 0), hide}, guarded),
        named("21complete", 2, fCheck, {stop, destroy(stops, 2), hide, setStage(2), win, step(Do::bonus, 5)}, guarded),
        anyName(11, fCheck, {stop, destroy(stops, 2), hide, setStage(2), win, step(Do::bonus, 5)}, guarded),
        named("3complete", 3, fCheck2, {stop, destroy(stops, 1), destroy(stops, 3), hide}, guarded),
        anyName(12, fCheck2, {stop, destroy(stops, 1), destroy(stops, 3), hide}, guarded),
        named("31complete", 3, fCheck1, {stop, hide, win, step(Do::bonus, 5)}, waitAfter(0.5f)),
        anyName(12, fCheck1, {stop, hide, win, step(Do::bonus, 5)}, waitAfter(0.5f)),
        named("4complete", 4, fCheck3, {stop, destroy(stops, 0), hide, win, step(Do::bonus, 5)}, waitAfter(0.5f)),
        anyName(13, fCheck3, {stop, destroy(stops, 2), hide, win, step(Do::bonus, 5)}, waitAfter(0.5f)),
        named("5complete", 5, fCheck, {stop, destroy(stops, 0), hide}, guarded),
        anyName(14, fCheck, {stop, destroy(stops, 1), hide}, guarded),
        firstPart("6complete", 6, fCheck1),
        lastPart("61complete", 6, fCheck2),
        firstPart("7complete", 7, fCheck2),
        lastPart("71complete", 7, fCheck1),
        firstPart("8complete", 8, fCheck3),
        lastPart("81complete", 8, fCheck1),
        firstPart("9complete", 9, fCheck2),
        lastPart("91complete", 9, fCheck1),
        firstPart("10complete", 10, fCheck2),
        lastPart("11complete", 10, fCheck1),
        once("12complete", 12, fCheck3, {stop, stepAt(Do::removeIcons, 0), stepAt(Do::removeIcons, 7), hide}, fade),
        once("13complete", 12, fCheck, {hide, stop, win, step(Do::bonus, 3)}, then(Then::waitNow)),
        once("Collider6", 6, fCheck2, {frozen, reset}, fade),
        once("Finish Line", 7, fCheck1, {step(Do::finishLine)}, waitAfter(6.0f)),
        once("Collider72", 7, fCheck2,
             {frozen, step(Do::level7Off), stepOf(StepKind::scale, controls, 0, 3, 0.0f), step(Do::pauseBtnOff)},
             waitAfter(0.5f)),
        once("Collider4", 7, fCheck, {frozen}, fade),
        once("Collider1", 8, fCheck1, {frozen}, fade),
        once("Finish Line", 8, fCheck2, {step(Do::finishLine)}, waitAfter(6.0f)),
        once("Collider4", 8, fCheck3, {frozen, reset}, fade),
        once("Collider8", 8, fCheck4, {frozen, reset}, fade),
    };
}();

// The stage switch at full dark, by level and `count`.
inline constexpr std::array kFullDark = [] {
    using namespace detail;
    const StageStep lift = step(Do::lifterun);
    return std::array{
        anyStage(1, {destroy(stops, 0), lift}),    anyStage(10, {destroy(stops, 0), lift}),
        row(2, 1, {lift}),                         anyStage(2, {on(camers, 4)}),
        row(11, 1, {lift}),                        anyStage(11, {on(camers, 4)}),
        anyStage(3, {lift}),                       anyStage(12, {lift}),
        anyStage(5, {on(stops, 2), lift}),         anyStage(14, {on(stops, 3), lift}),
    };
}();

// `lifterun`, by level.
inline constexpr std::array kLifterun = [] {
    using namespace detail;
    return std::array{
        anyStage(1, {step(Do::controlSet, 3), on(camers, 0), on(stops, 1), on(map, 0), step(Do::hudOn), on(controls, 7)}),
        anyStage(10, {step(Do::controlSet, 3), on(camers, 0), on(stops, 1), on(map, 0), step(Do::hudOn), on(controls, 7)}),
        anyStage(2, {on(camers, 3), on(controls, 9), step(Do::timerBgOn)}),
        anyStage(11, {on(camers, 3), on(controls, 9), step(Do::timerBgOn)}),
        anyStage(3, {on(camers, 1), off(camers, 2), on(controls, 8), step(Do::timerBgOn)}),
        anyStage(12, {on(camers, 1), off(camers, 2), on(controls, 8), step(Do::timerBgOn)}),
        anyStage(5, {step(Do::controlSet, 3), off(carcamer, 0), stepAt(Do::chartPose, 0), step(Do::hudOn), on(controls, 7)}),
        anyStage(14, {step(Do::controlSet, 3), off(carcamer, 0), stepAt(Do::chartPose, 1), step(Do::hudOn), on(controls, 7)}),
    };
}();

// `unhide1` after its common part, by level.
inline constexpr std::array kUnhide = [] {
    using namespace detail;
    const StageStep down = step(Do::lowered);
    const StageStep go = step(Do::released);
    return std::array{
        anyStage(3, {setStage(2), on(man, 0), off(stops, 5), down, on(stops, 6, 7), go}),
        anyStage(6, {setStage(2), off(stops, 8), down, on(stops, 13, 14), go}),
        anyStage(7, {setStage(2), on(man, 0), off(stops, 1), down, on(stops, 16, 17), go}),
        anyStage(8, {setStage(2), off(stops, 8), down, on(stops, 19, 20), go}),
        anyStage(9, {setStage(2), off(stops, 22), down, on(stops, 23, 24), go}),
        anyStage(10, {setStage(2), off(stops, 8), down, on(stops, 26, 27), go}),
    };
}();

// `animation`, the stop scene, by level and `count`: the vehicle lifted, a
// stage object shown and a call after a delay.
inline constexpr std::array kStopScenes = [] {
    using namespace detail;
    const StageStep up = step(Do::lifted);
    const StageThen waitIn3 = then(Then::waitAfter, 3.0f);
    const StageThen waitIn4 = then(Then::waitAfter, 4.0f);
    return std::array{
        anyStage(1, {up, on(stops, 1)}, waitIn3),
        anyStage(5, {up, on(stops, 1)}, waitIn3),
        anyStage(2, {up, on(stops, 3)}, waitIn3),
        row(3, 1, {up, on(stops, 5)}, then(Then::unhide1After, 3.0f)),
        anyStage(3, {up, on(stops, 8)}, waitIn3),
        anyStage(4, {up, on(stops, 10)}, waitIn4),
        row(6, 1, {up, on(stops, 8)}, then(Then::unhide1After, 4.0f)),
        anyStage(6, {up, on(stops, 8)}, waitIn4),
        row(8, 1, {up, on(stops, 8)}, then(Then::unhide1After, 4.0f)),
        anyStage(8, {up, on(stops, 8)}, waitIn4),
        row(10, 1, {up, on(stops, 8)}, then(Then::unhide1After, 4.0f)),
        anyStage(10, {up, on(stops, 8)}, waitIn4),
        row(7, 1, {up, on(stops, 1)}, then(Then::unhide1After, 3.0f)),
        anyStage(7, {up, on(stops, 3)}, waitIn4),
        row(9, 1, {up, on(stops, 22)}, then(Then::unhide1After, 5.0f)),
        anyStage(9, {up, on(stops, 1)}, waitIn3),
    };
}();

// `hide1`: the forklift pose by `count` (others keep the pose).
struct ForkliftPose {
    int count;
    float x, y, z;
    float yaw;
};
inline constexpr std::array<ForkliftPose, 3> kForkliftPoses = {{
    {1, 250.0f, 0.513f, 321.57f, 90.0f},
    {2, 237.24f, 2.42f, 209.12f, 180.0f},
    {3, 250.0f, 0.513f, 323.25f, 90.0f},
}};

// `lifterun` of levels 5 and 14: where chart[0] is placed (local), with its Euler angles.
struct ChartPose {
    float x, y, z;
    float ex, ey, ez;
};
inline constexpr std::array<ChartPose, 2> kChartPoses = {{
    {-11.0f, 11.0f, -133.5f, -90.0f, 0.0f, -90.0f},
    {-30.7f, 11.0f, -148.7f, -90.0f, 180.0f, -180.0f},
}};

// The first stage fade of a level swaps the vehicle for chart[index].
struct Replacement {
    int level;
    int index;
    bool onlyWhileCheck;   // level 10: only while `check` is set
    bool onlyAtCount1;     // levels 2 and 11: only while `count` is 1
    bool clearsCheck;      // levels 1 and 10
};
inline constexpr std::array<Replacement, 8> kReplacements = {{
    {1, 0, false, false, true},
    {10, 0, true, false, true},
    {3, 1, false, false, false},
    {12, 1, false, false, false},
    {5, 0, false, false, false},
    {14, 0, false, false, false},
    {2, 2, false, true, false},
    {11, 2, false, true, false},
}};

}  // namespace game::truck
