#pragma once
// The cart-towing stops' two tables, keyed by (level, `arrowcount`): what an
// arrival shows and whether it is the level's last stop, and what the end of a
// middle stop switches before the next stage. Run by collectfruits through the
// stage-row interpreter.
#include <array>

#include "game/missions/StageRows.h"

namespace game {

namespace cartstops {

// collectfruits' one array as the rows name it: p0 to p47.
enum Arr : int { points };

enum class Arrival : int {
    middle,  // `wait1` after the hold
    last,    // `gamewin`, then the level-end guard after the hold
};

using namespace game::rows;

inline constexpr float kHoldSeconds = 4.5f;

// The object switched on at the stop. A pair not listed does nothing.
inline constexpr std::array kCartArrivals = {
    anyStage(2, {on(points, 0)}, then(Arrival::last)),
    anyStage(3, {on(points, 1)}, then(Arrival::last)),
    anyStage(4, {on(points, 2)}, then(Arrival::last)),
    row(5, 0, {on(points, 3)}, then(Arrival::middle)),
    row(5, 1, {on(points, 5)}, then(Arrival::last)),
    row(6, 0, {on(points, 7)}, then(Arrival::middle)),
    row(6, 1, {on(points, 10)}, then(Arrival::last)),
    row(7, 0, {on(points, 11)}, then(Arrival::middle)),
    row(7, 1, {on(points, 14)}, then(Arrival::middle)),
    row(7, 2, {on(points, 17)}, then(Arrival::middle)),
    row(7, 3, {on(points, 20)}, then(Arrival::last)),
    row(8, 0, {on(points, 41)}, then(Arrival::middle)),
    row(8, 1, {on(points, 43)}, then(Arrival::middle)),
    row(8, 2, {on(points, 45)}, then(Arrival::middle)),
    row(8, 3, {on(points, 47)}, then(Arrival::last)),
    row(9, 0, {on(points, 21)}, then(Arrival::middle)),
    row(9, 1, {on(points, 24)}, then(Arrival::middle)),
    row(9, 2, {on(points, 27)}, then(Arrival::middle)),
    row(9, 3, {on(points, 30)}, then(Arrival::last)),
    row(10, 0, {on(points, 31)}, then(Arrival::middle)),
    row(10, 1, {on(points, 34)}, then(Arrival::middle)),
    row(10, 2, {on(points, 36)}, then(Arrival::middle)),
    row(10, 3, {on(points, 38)}, then(Arrival::middle)),
    row(10, 4, {on(points, 40)}, then(Arrival::last)),
};

// The end of a middle stop, in column order: the stop scene off, one object
// switched, the next stop on, the new stage. Levels 5 and 6 whatever the stage;
// elsewhere a stage not listed switches nothing. Level 9's first row switches
// p23 off, not on; levels 8 and 10 switch p23, p25 and p28 as level 9 does.
inline constexpr std::array kCartStageEnds = {
    anyStage(5, {off(points, 3), off(points, 6), on(points, 4), setStage(1)}),
    anyStage(6, {off(points, 7), off(points, 8), on(points, 9), setStage(1)}),
    row(7, 0, {off(points, 11), on(points, 12), on(points, 13), setStage(1)}),
    row(7, 1, {off(points, 14), on(points, 15), on(points, 16), setStage(2)}),
    row(7, 2, {off(points, 17), on(points, 18), on(points, 19), setStage(3)}),
    row(8, 0, {off(points, 41), on(points, 42), setStage(1)}),
    row(8, 1, {off(points, 43), off(points, 23), on(points, 44), setStage(2)}),
    row(8, 2, {off(points, 45), off(points, 25), on(points, 46), setStage(3)}),
    row(9, 0, {off(points, 21), on(points, 22), off(points, 23), setStage(1)}),
    row(9, 1, {off(points, 24), off(points, 25), on(points, 26), setStage(2)}),
    row(9, 2, {off(points, 27), off(points, 28), on(points, 29), setStage(3)}),
    row(10, 0, {off(points, 31), on(points, 32), on(points, 33), setStage(1)}),
    row(10, 1, {off(points, 34), off(points, 23), on(points, 35), setStage(2)}),
    row(10, 2, {off(points, 36), off(points, 25), on(points, 37), setStage(3)}),
    row(10, 3, {off(points, 38), off(points, 28), on(points, 39), setStage(4)}),
};

}  // namespace cartstops

}  // namespace game
