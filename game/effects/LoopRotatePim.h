#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Endless spin about the world y axis at the pace the scene gives.
class LoopRotatePim : public eng::Behaviour {
public:
    float speed = 50.0f;  // degrees per second

    void start() override;
};

}  // namespace game
