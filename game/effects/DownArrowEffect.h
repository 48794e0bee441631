#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Down arrow: swings 0.2 below where it starts (and to world z 0) and back, for ever.
class DownArrowEffect : public eng::Behaviour {
public:
    void start() override;
};

}  // namespace game
