#pragma once
// The shot shake that the ship and cannon cameras share.
namespace eng {
class Behaviour;
}

namespace game {

struct ShakeRates {
    float pitch;      // radians a second of the sine the pitch follows
    float roll;       // of the roll
    float clearDelay; // seconds after a shaken frame that `wait` clears the shot flag
};

// One frame of the shake: while the shot flag is set the object's local
// rotation follows the two sines (degrees) and a clear is scheduled; otherwise
// it is held at zero. Returns whether it shook.
bool shakeFrame(eng::Behaviour& self, const ShakeRates& rates);
// The delayed clear.
void clearShot();

}  // namespace game
