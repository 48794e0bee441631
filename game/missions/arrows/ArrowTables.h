#pragma once
// Per-level targets of the guidance arrows.
#include <array>
#include <span>

namespace game::arrows {

// The stops of the multi-stop routes of levels 1 to 12, laid out level by level
// in one list: a level's targets start where the levels before it end.
struct RouteTargets {
    int offset;  // first entry of the level in `levelobj`
    int stops;
};

inline constexpr std::array<RouteTargets, 12> kRouteTargets = {{
    {0, 3}, {3, 3}, {6, 3}, {9, 4}, {13, 4}, {17, 5}, {22, 3}, {25, 3}, {28, 5}, {33, 5}, {38, 6}, {44, 6},
}};

// The entry of `levelobj` that stage `count` of the level points at; -1 when none.
constexpr int routeTarget(int level, int count) {
    if (level < 1 || level > static_cast<int>(kRouteTargets.size())) return -1;
    const RouteTargets& r = kRouteTargets[static_cast<std::size_t>(level - 1)];
    return count >= 1 && count <= r.stops ? r.offset + count - 1 : -1;
}

// A pointer turned toward a level's target, both found by name.
inline constexpr int kAnyControlSet = 0;
struct PointerRow {
    int level;
    int controlSet;  // `i` of the game state, or kAnyControlSet (rows of a level in order: the first match)
    const char* pointer;
    const char* target;
    const char* line;  // debug line written first; null for none
};

inline constexpr std::array kPointerRows = {
    PointerRow{1, kAnyControlSet, "1", "Collider1", "inside the level1"},
    PointerRow{2, kAnyControlSet, "1", "Collider2", nullptr},
    PointerRow{3, kAnyControlSet, "1", "Level3", nullptr},
    PointerRow{4, kAnyControlSet, "1", "Level4", nullptr},
    PointerRow{5, kAnyControlSet, "1", "Level5", "First Position"},
    PointerRow{6, kAnyControlSet, "1", "Level6", nullptr},
    PointerRow{7, kAnyControlSet, "1", "Level7", "First Position"},
    PointerRow{8, 1, "1", "Level8", "First Position"},
    PointerRow{8, 2, "1", "Collider81", "000"},
    PointerRow{8, kAnyControlSet, "1", "Collider82", nullptr},
    PointerRow{9, 1, "Arrow", "Collider13", "First Position"},
    PointerRow{9, 2, "Arrow", "Collider14", "000"},
    PointerRow{9, 3, "Arrow", "Collider15", nullptr},
    PointerRow{9, kAnyControlSet, "Arrow", "Collider16", "0001"},
    PointerRow{10, kAnyControlSet, "Arrow", "Collider17", "bbbb"},
};

constexpr const PointerRow* pointerRow(int level, int controlSet) {
    for (const PointerRow& r : kPointerRows)
        if (r.level == level && (r.controlSet == kAnyControlSet || r.controlSet == controlSet)) return &r;
    return nullptr;
}

// The hint arrows of levels 1 to 3, swung along their local z.
struct SwingRow {
    const char* arrow;
    float z;
};

inline constexpr std::array<SwingRow, 3> kSwings = {{{"arrow1", -180.0f}, {"arrow2", 99.0f}, {"arrow3", -415.0f}}};

}  // namespace game::arrows
