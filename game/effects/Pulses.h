#pragma once
// Scale pulses: a scale tween that swings between the object's scale and a
// target without end. The level markers take their targets from one table,
// a column per marker component and a row per level.
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace game {

struct PulseCell {
    bool set = false;
    float x = 0, y = 0, z = 0;
    eng::Vec3 value() const { return {x, y, z}; }
};

constexpr PulseCell pulseTo(float x, float y, float z) { return {true, x, y, z}; }
constexpr PulseCell pulseTo(float s) { return {true, s, s, s}; }

// Targets that the marker components also ask for by the mission stage.
inline constexpr PulseCell kMarkerLong = pulseTo(0.69f, 0.203f, 1.94f);
inline constexpr PulseCell kMarkerSmall = pulseTo(0.0195f, 0.0057f, 0.0544f);
inline constexpr PulseCell kMarkerWide = pulseTo(0.69f, 0.2f, 1.92f);

// The target of marker column `column` (0 for `scale`, n for `scale<n>`) in a
// level; none outside levels 1 to 12 and where the column has no row.
std::optional<eng::Vec3> levelPulseTarget(int column, int level);

// Starts "x", "y", "z" to `to`, "time" `seconds`, "easetype" `ease`, "loopType" pingPong.
void scalePulse(eng::GameObject& g, const eng::Vec3& to, float seconds, eng::EaseType ease);
// The markers' pulse: half a second each way, easeOutElastic.
void markerPulse(eng::GameObject& g, const PulseCell& to);
// Starts the pulse of marker column `column` for the current level, if it has one.
void startLevelPulse(eng::GameObject& g, int column);

}  // namespace game
