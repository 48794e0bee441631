#pragma once
// The pickup and drop rows of `pickitem`, run by the stage-row interpreter.
// One row type serves both array sets: the rows name the item, carried, zone
// and delivered arrays, and the level picks `obj`, `obj1`, `stops`, `activ`
// (levels 4 to 9) or `obj11`, `obj12`, `stops1`, `activ1` (levels 13 to 17).
#include <array>
#include <string_view>

#include "game/missions/StageRows.h"

namespace game::delivery {

enum Arr : int { item, carried, zone, delivered };

// A row for the object of that name in its level: a "Collect" item (switched
// off, its carried object and zone on) or a "Drop" zone (switched off with the
// carried object, the delivered object on, and any extra steps in order).
struct PickupRow {
    std::string_view name;
    StageRow row;
};

namespace detail {
using namespace game::rows;

constexpr PickupRow pick(int level, std::string_view name, int i, int c, int z) {
    return PickupRow{name, anyStage(level, {off(item, i), on(carried, c), on(zone, z)})};
}
constexpr PickupRow drop(int level, std::string_view name, int z, int c, int d) {
    return PickupRow{name, anyStage(level, {off(zone, z), off(carried, c), on(delivered, d)})};
}
}  // namespace detail

// Pickup rows, in order (the first match acts).
inline constexpr std::array kPickups = [] {
    using namespace detail;
    return std::array{
        pick(4, "I1", 0, 0, 0),     pick(4, "I2", 1, 1, 1),     pick(4, "I3", 2, 2, 2),
        pick(4, "I4", 3, 3, 3),     pick(4, "I5", 4, 4, 4),
        pick(5, "Bc1", 5, 5, 8),    pick(5, "Bc2", 6, 6, 9),    pick(5, "Bc3", 7, 7, 10),
        pick(6, "L1", 8, 8, 11),    pick(6, "L2", 9, 9, 12),    pick(6, "L3", 10, 9, 13),
        pick(6, "L4", 11, 9, 14),   pick(6, "L5", 12, 9, 15),   pick(6, "L6", 13, 10, 16),
        pick(7, "P1", 14, 3, 17),   pick(7, "P2", 15, 11, 18),
        pick(8, "R1", 16, 4, 19),   pick(8, "R2", 17, 12, 20),  pick(8, "R3", 18, 13, 21),
        pick(9, "S1", 19, 14, 22),  pick(9, "S2", 20, 0, 23),
        pick(13, "A1", 0, 0, 0),    pick(13, "A2", 1, 1, 1),    pick(13, "A3", 2, 2, 2),
        pick(13, "A4", 3, 3, 3),    pick(13, "A5", 4, 4, 4),
        pick(14, "PP1", 5, 5, 8),   pick(14, "PP2", 6, 5, 9),   pick(14, "PP3", 7, 6, 10),
        pick(15, "PN1", 8, 7, 11),  pick(15, "PN2", 9, 7, 12),
        pick(16, "CHB1", 10, 8, 13), pick(16, "CHB2", 11, 8, 14),
        pick(17, "SS1", 12, 9, 15), pick(17, "SS2", 13, 0, 16),
    };
}();

// Drop rows, in order (the first match acts).
inline constexpr std::array kDrops = [] {
    using namespace detail;
    return std::array{
        drop(4, "C1", 0, 0, 0),     drop(4, "C2", 1, 1, 1),     drop(4, "C3", 2, 2, 2),
        drop(4, "C4", 3, 3, 3),     drop(4, "C5", 4, 4, 4),
        drop(5, "B1", 8, 5, 5),     drop(5, "B2", 9, 6, 6),     drop(5, "B3", 10, 7, 7),
        drop(6, "Ld1", 11, 8, 8),   drop(6, "Ld2", 12, 9, 9),   drop(6, "Ld3", 13, 9, 10),
        drop(6, "Ld4", 14, 9, 11),  drop(6, "Ld5", 15, 9, 12),  drop(6, "Ld6", 16, 10, 13),
        // The first parcel's delivery brings out the second.
        PickupRow{"Pd1", anyStage(7, {off(zone, 17), off(carried, 3), on(delivered, 14), on(item, 15)})},
        drop(7, "Pd2", 18, 11, 15),
        drop(8, "Rd1", 19, 4, 16),  drop(8, "Rd2", 20, 12, 17), drop(8, "Rd3", 21, 13, 18),
        drop(9, "Sd1", 22, 14, 19), drop(9, "Sd2", 23, 0, 20),
        drop(13, "BB1", 0, 0, 0),   drop(13, "BB2", 1, 1, 1),   drop(13, "BB3", 2, 2, 2),
        drop(13, "BB4", 3, 3, 3),   drop(13, "BB5", 4, 4, 4),
        drop(14, "PD1", 8, 5, 5),   drop(14, "PD2", 9, 5, 6),   drop(14, "PD3", 10, 6, 7),
        drop(15, "DN1", 11, 7, 8),  drop(15, "DN2", 12, 7, 9),
        // A delivery here replaces what stood before.
        PickupRow{"Chd1", anyStage(16, {off(delivered, 12), off(zone, 13), off(carried, 8), on(delivered, 10)})},
        PickupRow{"Chd2", anyStage(16, {off(delivered, 13), off(zone, 14), off(carried, 8), on(delivered, 11)})},
        drop(17, "ssd1", 15, 9, 14), drop(17, "ssd2", 16, 0, 15),
    };
}();

// Deliveries that end a level; the forklift levels go on to the forklift phase instead of winning.
struct DeliveryGoal {
    int level;
    int deliveries;
    bool forklift;
};
inline constexpr std::array<DeliveryGoal, 11> kGoals = {{
    {4, 5, true},   {5, 3, false},  {6, 6, false},  {7, 2, false},  {8, 3, false},  {9, 2, false},
    {13, 5, true},  {14, 3, false}, {15, 2, false}, {16, 2, false}, {17, 2, false},
}};

// The array set of a level: false for `obj` .. `activ` (levels 4 to 9), true
// for `obj11` .. `activ1` (levels 13 to 17).
constexpr bool secondSet(int level) { return level >= 13; }

}  // namespace game::delivery
