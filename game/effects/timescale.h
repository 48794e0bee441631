#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Springy pulse to 2.9 and back, a second each way, for ever (the object's scale, not the game's time).
class timescale : public eng::Behaviour {
public:
    void start() override;
};

}  // namespace game
