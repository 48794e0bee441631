#pragma once
// The numbers of the non-player movers: how near the player may come before
// traffic and walkers stop, the straight walks by level, and the AI riders'
// start ranges and turning limits.
#include <array>

namespace game {

// Traffic waits while the player is nearer than this; walkers idle nearer than theirs.
inline constexpr float kTrafficWaitDistance = 5.0f;
inline constexpr float kWalkerIdleDistance = 2.5f;

// A straight walk by level: whether the level's extra pedestrian (`lady`) comes
// out first, and whether the pedestrian sets off along its local z.
struct WalkRow {
    int level;
    bool ladyOn;
    bool walks;
};

inline constexpr std::array<WalkRow, 3> kWalks = {{
    {1, false, true},
    {6, false, true},
    {10, true, true},
}};

// The walk itself: to local z 610 at 1 unit a second, then it stops.
inline constexpr float kWalkToZ = 610.0f;
inline constexpr float kWalkSpeed = 1.0f;

// The row of a level, or null when the level has no walk.
constexpr const WalkRow* walkOf(int level) {
    for (const WalkRow& r : kWalks)
        if (r.level == level) return &r;
    return nullptr;
}

// What an AI rider draws when it first comes out.
inline constexpr float kAiThrottleMin = 0.68f;
inline constexpr float kAiThrottleMax = 1.1f;
inline constexpr float kAiPowerMin = 25.0f;
inline constexpr float kAiPowerMax = 35.0f;
inline constexpr float kAiSpeedLimitMin = 35.0f;

// Throttle while turning at a waypoint and at the steps of straightening out.
inline constexpr float kAiTurnThrottle = 0.1f;
inline constexpr float kAiAlignedThrottle = 0.8f;
inline constexpr float kAiStraightThrottle = 0.9f;

}  // namespace game
