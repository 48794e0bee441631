#pragma once
// The digging mission's steps by the spot last dug (1 to 5): what each dig
// shows and what each dump into the truck bed does.
#include <array>

namespace game {

struct DigStep {
    // After digging.
    std::array<int, 3> shown;  // `obje` entries switched on, -1 unused
    int markerOff;             // `stops` entry switched off
    int markerOn;              // `stops` entry switched on, -1 none
    // After dumping.
    int loadOn;            // `obje` entry switched on, -1 none
    int markerDestroyed;   // `stops` entry destroyed, -1 none
    int nextMarker;        // `stops` entry switched on, -1 none
    float loadHeight;      // y scale of the load in the bed, 0: unchanged
    bool wins;
};

inline constexpr int kDigSpots = 5;
inline constexpr float kWinLoadHeight = 0.0015f;

// Spot 3 also ends level 1, which has three loads; see digStep.
inline constexpr std::array<DigStep, kDigSpots> kDigSteps{{
    {{0, 1, 2}, 0, 1, 3, 1, 2, 0.0f, false},
    {{0, 4, -1}, 2, -1, -1, -1, 3, 0.001f, false},
    {{0, 5, -1}, 3, -1, -1, -1, 4, 0.0012f, false},
    {{0, 6, -1}, 4, -1, -1, -1, 5, 0.0013f, false},
    {{0, 7, -1}, 5, -1, -1, -1, -1, kWinLoadHeight, true},
}};

// The trigger names of the dig spots, spot 1 first.
inline constexpr std::array<const char*, kDigSpots> kDigSpotNames{
    "11complete", "12complete", "13complete", "14complete", "15complete"};

// The step of spot k (1 to 5) in a level; null outside 1 to 5.
constexpr const DigStep* digStep(int k) { return k >= 1 && k <= kDigSpots ? &kDigSteps[static_cast<std::size_t>(k - 1)] : nullptr; }

// Level 1 is won by the load from spot 3.
inline constexpr DigStep kLevel1LastDump{{0, 5, -1}, 3, -1, -1, -1, -1, kWinLoadHeight, true};
constexpr const DigStep* digStep(int level, int k) { return level == 1 && k == 3 ? &kLevel1LastDump : digStep(k); }

}  // namespace game
