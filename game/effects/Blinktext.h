#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Blinks the text mesh on its object red and white while the countdown's
// warning flag is up. The chain is started once; when a cycle finds the flag
// down it ends for good.
class Blinktext : public eng::Behaviour {
public:
    float time = 0.0f;  // kept for the scenes; the blinking does not read it

    void start() override;

private:
    eng::Routine blinkRoutine();
};

}  // namespace game
