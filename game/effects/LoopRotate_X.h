#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// The bicycle pedal's spin. Its owner writes the bike's speed into `speed`
// every frame; the spin pauses while the bike stands and is retimed to one of
// two faster paces once the speed reaches 10.
class LoopRotate_X : public eng::Behaviour {
public:
    float speed = 0.0f;

    void start() override;
    void update() override;
    void rotate_round();
};

}  // namespace game
