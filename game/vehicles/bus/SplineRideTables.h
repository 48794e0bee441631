#pragma once
// Per-level tables of the bus and the train on their spline paths.
#include <array>

namespace game {

// ---- Bus ----

// Which entry of `levelspath` a level's bus rides; level 6 also shows its
// opening object for a while.
struct BusPathRow {
    int level;
    int path;
    bool opening;
};

inline constexpr std::array<BusPathRow, 5> kBusPaths = {{
    {5, 0, false},
    {6, 1, true},
    {7, 2, false},
    {8, 3, false},
    {9, 0, false},
}};

const BusPathRow* busPathOf(int level);

// What a stop's cut-scene ends in: the stage fade, or the win.
enum class BusStopEnd { fade, win };

// The cut-scene of a level's stop `count`: a camera (-1 none), the walkers
// `firstWalker` to `lastWalker` (none when first > last), an entry merely
// switched on (-1 none), and after `delay` seconds the fade or the win.
struct BusCutScene {
    int level;
    int count;
    int camera;
    int firstWalker;
    int lastWalker;
    int shown;
    BusStopEnd end;
    float delay;
};

inline constexpr std::array<BusCutScene, 13> kBusCutScenes = {{
    {5, 1, 0, 0, 2, -1, BusStopEnd::fade, 3.5f},
    {5, 2, 1, 3, 5, -1, BusStopEnd::fade, 3.5f},
    {5, 3, 2, 6, 8, -1, BusStopEnd::win, 3.5f},
    {6, 5, 3, 9, 12, -1, BusStopEnd::fade, 3.5f},
    {6, 6, 4, 13, 16, -1, BusStopEnd::fade, 3.5f},
    {6, 7, 5, 17, 20, -1, BusStopEnd::win, 3.5f},
    {7, 1, 6, 21, 24, -1, BusStopEnd::fade, 3.5f},
    {7, 2, 7, 25, 28, -1, BusStopEnd::fade, 3.5f},
    {7, 3, -1, 0, -1, 29, BusStopEnd::win, 3.0f},
    {8, 1, 8, 30, 35, -1, BusStopEnd::fade, 3.5f},
    {8, 2, 9, 36, 41, -1, BusStopEnd::fade, 3.5f},
    {8, 3, 10, 42, 47, -1, BusStopEnd::fade, 3.5f},
    {8, 4, 11, 48, 53, -1, BusStopEnd::win, 3.5f},
}};

const BusCutScene* busCutSceneOf(int level, int count);

// The stops after which the bus drives on: `count` moves one up and the mover resumes.
struct BusStopRow {
    int level;
    int count;
};

inline constexpr std::array<BusStopRow, 9> kBusStops = {{
    {5, 1}, {5, 2}, {6, 5}, {6, 6}, {7, 1}, {7, 2}, {8, 1}, {8, 2}, {8, 3},
}};

bool busDrivesOnAfter(int level, int count);

// Speed zones of the throttle slider. Bounds are against the value widened to
// double; below the target the speed rises, above it (and at it when
// `fallsAtTarget`) it falls, one unit a second.
struct BusZone {
    double from;
    bool fromIncluded;
    double below;
    float target;
    bool fallsAtTarget;
};

inline constexpr std::array<BusZone, 3> kBusZones = {{
    {0.16, false, 0.3, 4.0f, false},
    {0.3, true, 0.5, 12.0f, true},
    {0.5, true, 0.9, 16.0f, true},
}};

const BusZone* busZoneOf(float throttle);

// ---- Train ----

// The throttle zones of a throttle step (`none` does nothing at all).
enum class TrainZone { low, middle, top, brake, none };

TrainZone trainZoneOf(float throttle);

// Speed caps of the three throttle zones; level 5 has its own, every other level the rest.
struct TrainCaps {
    int level;  // 0: every other level
    std::array<float, 3> caps;
};

inline constexpr std::array<TrainCaps, 2> kTrainCaps = {{
    {5, {3.0f, 6.0f, 9.0f}},
    {0, {5.0f, 10.0f, 15.0f}},
}};

float trainCap(int level, TrainZone zone);

// Where a level's train looks ahead from, and what its `partic` entries are.
enum class TrainRayFrom { pointA, self };

struct TrainLevel {
    int level;
    TrainRayFrom from;
    bool patches;     // "patch" hits switch the hit object's renderer on
    int notice;       // the `partic` entry of the track notice
    int stopAlsoOff;  // switched off at the station too (-1 none)
    int crashAlsoOff; // switched off at a crash too (-1 none)
};

inline constexpr std::array<TrainLevel, 2> kTrainLevels = {{
    {5, TrainRayFrom::pointA, true, 3, -1, -1},
    {8, TrainRayFrom::self, false, 4, 3, 2},
}};

// Null in the levels whose train casts no ray, has no station step and keeps its throttle.
const TrainLevel* trainLevelOf(int level);

}  // namespace game
