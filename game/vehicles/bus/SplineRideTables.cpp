/*
 * Finds the rows of the bus and train tables by linear search and sorts throttle values into speed
 * zones.
 */
#include "game/vehicles/bus/SplineRideTables.h"

#include "game/vehicles/bus/SplineRide.h"

namespace game {

const BusPathRow* busPathOf(int level) {
    for (const BusPathRow& r : kBusPaths)
        if (r.level == level) return &r;
    return nullptr;
}

const BusCutScene* busCutSceneOf(int level, int count) {
    for (const BusCutScene& r : kBusCutScenes)
        if (r.level == level && r.count == count) return &r;
    return nullptr;
}

bool busDrivesOnAfter(int level, int count) {
    for (const BusStopRow& r : kBusStops)
        if (r.level == level && r.count == count) return true;
    return false;
}

// A slider at 0.3f widens to just above 0.3 and gets the zone with target 12. Widened values up to
// 0.16, or from 0.9 on, give null.
const BusZone* busZoneOf(float throttle) {
    const double v = widened(throttle);
    for (const BusZone& z : kBusZones)
        if ((z.fromIncluded ? v >= z.from : v > z.from) && v < z.below) return &z;
    return nullptr;
}

TrainZone trainZoneOf(float throttle) {
    const double v = widened(throttle);
    // 0.125 was always a single-precision bound; the others are double.
    if (throttle > 0.125f && v <= 0.3) return TrainZone::low;
    if (v > 0.3 && v <= 0.6) return TrainZone::middle;
    if (v > 0.6 && v <= 0.9) return TrainZone::top;
    if (v < 0.1) return TrainZone::brake;
    // Reached from 0.1 to 0.125 and above 0.9, where a throttle step leaves the speed alone.
    return TrainZone::none;
}

float trainCap(int level, TrainZone zone) {
    const int k = zone == TrainZone::low ? 0 : zone == TrainZone::middle ? 1 : 2;
    // A row with level 0 matches every level, so it has to stay last: in the low zone level 5 gets
    // 3, level 8 gets 5.
    for (const TrainCaps& r : kTrainCaps)
        if (r.level == level || r.level == 0) return r.caps[static_cast<std::size_t>(k)];
    return 0.0f;
}

const TrainLevel* trainLevelOf(int level) {
    for (const TrainLevel& r : kTrainLevels)
        if (r.level == level) return &r;
    return nullptr;
}

}  // namespace game
