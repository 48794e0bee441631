#pragma once
// The machines' button tables: the three-joint arm's joint buttons and the
// excavator's presses.
#include "game/vehicles/machines/JointButtonSet.h"

namespace game {

// The three-joint arm: joint 0 swings about y between 0 and 40, joint 1 spins
// about z (the library brings 1080 one turn nearer: two turns from rest), joint
// 2 tips about x between -15 and 45. Raising joint 2 arms the tagged cargo
// stages and the digging (`down`); lowering joint 0 and turning left disarm both.
inline constexpr JointButtonTable kLiftercontroButtons{
    .up = {0, "y", 0.0f, 15.0f, HoldWrite::clear},
    .down = {0, "y", 40.0f, 15.0f, HoldWrite::keep},
    .right = {1, "z", 1080.0f, 25.0f, HoldWrite::keep},
    .left = {1, "z", -1080.0f, 25.0f, HoldWrite::clear},
    .up1 = {2, "x", -15.0f, 15.0f, HoldWrite::setDown},
    .down1 = {2, "x", 45.0f, 15.0f, HoldWrite::keep},
};

// The excavator's parts and one press of its buttons: a local turn of one axis
// over a fixed time, or at a fixed pace for the turret.
enum class ExcavatorPart { fingers, arm, hand, turn };

struct ExcavatorPress {
    ExcavatorPart part;
    const char* axis;
    float angle;
    const char* pace;  // "time" (seconds) or "speed" (degrees a second)
    float amount;
};

inline constexpr float kExcavatorDelay = 0.2f;  // before any part moves

inline constexpr ExcavatorPress kFingersUp{ExcavatorPart::fingers, "x", -90.0f, "time", 2.0f};
inline constexpr ExcavatorPress kFingersDown{ExcavatorPart::fingers, "x", 0.0f, "time", 2.0f};
inline constexpr ExcavatorPress kArmUp{ExcavatorPart::arm, "x", -19.2f, "time", 2.0f};
inline constexpr ExcavatorPress kArmDown{ExcavatorPart::arm, "x", 25.75f, "time", 2.0f};
inline constexpr ExcavatorPress kHandUp{ExcavatorPart::hand, "x", -89.64063f, "time", 2.0f};
inline constexpr ExcavatorPress kHandDown{ExcavatorPart::hand, "x", 4.0f, "time", 2.0f};
// Far away on either side, so the turret keeps turning while the button is held.
inline constexpr ExcavatorPress kRightTurn{ExcavatorPart::turn, "z", 17999.0f, "speed", 30.0f};
inline constexpr ExcavatorPress kLeftTurn{ExcavatorPart::turn, "z", -17999.0f, "speed", 30.0f};

}  // namespace game
