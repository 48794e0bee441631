#pragma once
// Per-level data of the ship levels: the hub's level cases and the distance at
// which the boat approach arrives.
#include <array>
#include <optional>

namespace game::ship {

// Levels whose ship part hides the player's health bar when it ends.
constexpr bool hidesPlayerBar(int level) { return level == 7 || level == 10; }
// The level whose fire effect burns for as long as the fire is asked for.
inline constexpr int kBurningLevel = 1;
// The level whose fire runs the hand-over sequence to the boat.
inline constexpr int kHandOverLevel = 2;
// The hand-over branch that shows the further target markers and lets the sound go.
inline constexpr int kMarkerLevel = 11;

struct Arrival {
    int level;
    float distance;  // world units between the vessel and the target, inclusive
};

inline constexpr std::array<Arrival, 3> kArrivals = {{{1, 30.0f}, {6, 45.0f}, {9, 55.0f}}};

// The approach distance of a level; none where the approach never arrives.
constexpr std::optional<float> arrivalDistance(int level) {
    for (const Arrival& a : kArrivals)
        if (a.level == level) return a.distance;
    return std::nullopt;
}

}  // namespace game::ship
