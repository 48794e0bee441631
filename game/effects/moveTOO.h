#pragma once
#include <string>

#include "engine/core/Behaviour.h"

namespace game {

// A local rotation whose axis, angle, pace and delay the scene gives.
class moveTOO : public eng::Behaviour {
public:
    std::string axis;         // the table key of the angle: "x", "y" or "z"
    float value = 0.0f;       // target angle in degrees
    std::string timeOrSpeed;  // "time" or "speed"
    float ThatValueTime = 0.0f;
    float delay = 0.0f;

    void start() override;
};

}  // namespace game
