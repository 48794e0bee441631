#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Very slow endless spin about the local z axis.
class LoopRotate : public eng::Behaviour {
public:
    void start() override;
};

}  // namespace game
