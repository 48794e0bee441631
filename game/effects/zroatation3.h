#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Slow endless spin about the local z axis.
class zroatation3 : public eng::Behaviour {
public:
    void start() override;
};

}  // namespace game
