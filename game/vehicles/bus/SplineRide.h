#pragma once
// Steps that the bus and the train on their spline paths share: the speed
// readout on the speed label, the slow-enough test of their stops, and taking
// their controls and the head-up display away.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class World;
}

namespace game {

// The readout is the mover's speed times this, as the labels have always shown it.
inline constexpr int kBusReadoutFactor = 7;
inline constexpr int kTrainReadoutFactor = 6;

// Whole number, truncated toward zero (so -0.9 reads 0).
int speedReadout(float speed, int factor);

// A stop or station is taken only at this readout or less.
inline constexpr int kStopReadout = 30;
inline bool slowEnoughToStop(int readout) { return readout <= kStopReadout; }

// Writes the readout as decimal text into the label's text (interface text or
// text mesh, whichever it carries); an empty label is skipped.
void showReadout(const eng::Ref<eng::GameObject>& label, int readout);

// The sliders hold 32-bit values; some bounds were always compared with the
// value widened to double, so 0.3f (a hair above 0.3) already counts as 0.3
// and up, and 0.9f (a hair below) as under 0.9.
inline double widened(float v) { return static_cast<double>(v); }

// The vehicle's control group scaled to zero and the head-up display off.
void rideControlsOff(eng::World& world, const eng::Ref<eng::GameObject>& group);

}  // namespace game
