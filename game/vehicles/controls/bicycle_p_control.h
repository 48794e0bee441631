#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class LoopRotate_X;

// On the bicycle: spins the pedal crank with the bicycle's speed through a
// looping rotation it adds to the crank.
class bicycle_p_control : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> pedal;

    void start() override;
    void update() override;

private:
    eng::Ref<LoopRotate_X> spin_;
};

}  // namespace game
