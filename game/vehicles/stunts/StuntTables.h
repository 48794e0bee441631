#pragma once
// Numbers of the stunt and water scripts: the headings at which a push zone
// pushes, the slow zones' time scales and the forces.
#include <array>

namespace game::stunts {

struct HeadingWindow {
    float from, to;  // degrees, both included
    const char* line; // written to the log when a push comes through this window, or null
};

// Headings (0 to 360) along the four axes of the track, 10 degrees either side.
inline constexpr std::array<HeadingWindow, 5> kPushWindows = {{
    {350.0f, 360.0f, "okkd"},
    {0.0f, 10.0f, "okkd1"},
    {80.0f, 100.0f, nullptr},
    {170.0f, 190.0f, nullptr},
    {260.0f, 280.0f, nullptr},
}};

// A heading read back from a moving body's rotation carries float noise (170
// reads 169.99998), so a bound is met within this many degrees.
inline constexpr float kHeadingSlack = 0.001f;

// The window a heading lies in, or null.
constexpr const HeadingWindow* pushWindow(float heading) {
    for (const HeadingWindow& w : kPushWindows)
        if (heading >= w.from - kHeadingSlack && heading <= w.to + kHeadingSlack) return &w;
    return nullptr;
}

inline constexpr float kPushZoneForce = 800000.0f;  // along the vehicle's forward axis
inline constexpr float kPushObjectForce = 40000.0f; // along its right axis

inline constexpr float kSlowZoneScale = 0.1f;  // the stunt vehicle's slow zones
inline constexpr float kJetSlowScale = 0.2f;   // the jet ski's slow-motion zone
inline constexpr float kResumeDelay = 0.35f;   // game seconds until the time scale is 1 again

// The amphibious car and its propeller count as moving above this speed (km/h).
inline constexpr float kWakeSpeed = 2.5f;
inline constexpr int kRewardPoint = 25;

}  // namespace game::stunts
