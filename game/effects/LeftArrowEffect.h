#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Left arrow: swings 0.2 to the right of where it starts (and to world z 0) and back, for ever.
class LeftArrowEffect : public eng::Behaviour {
public:
    void start() override;
};

}  // namespace game
