#pragma once
// The per-level and per-vehicle tables of the driving and on-foot controls.
#include <array>

namespace game {

// What one press of the camera button does in one camera state: the car
// package camera's next view, one camera object off and one on (-1: none),
// and the next state.
struct CamStep {
    bool changeView;
    int off;
    int on;
    int next;
};

// By vehicle index 0 to 3, then camera state 0 to 2.
inline constexpr std::array<std::array<CamStep, 3>, 4> kCamSteps = {{
    {{{true, -1, -1, 1}, {false, 0, 1, 2}, {true, 1, 0, 0}}},
    {{{true, -1, -1, 1}, {false, 0, 2, 2}, {true, 2, 0, 0}}},
    {{{false, 0, 1, 1}, {false, 1, 0, 0}, {true, 3, 0, 0}}},
    {{{false, 0, 1, 1}, {false, 1, 0, 0}, {true, 4, 0, 0}}},
}};

// The markers that sitting in switches in a level (entries of `points`) and
// whether the level's two vehicle bodies are let go.
struct SitMarkers {
    int level;
    int hidden;
    int shown;
    bool release;
};

inline constexpr std::array<SitMarkers, 6> kSitMarkers = {{
    {1, 0, 1, false},
    {3, 3, 2, true},
    {4, 5, 4, true},
    {5, 6, 7, true},
    {7, 8, 9, true},
    {10, 10, 11, true},
}};

// The row of `level`, or null for a level without markers.
constexpr const SitMarkers* sitMarkers(int level) {
    for (const SitMarkers& m : kSitMarkers)
        if (m.level == level) return &m;
    return nullptr;
}

}  // namespace game
