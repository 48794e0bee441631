#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Slow endless spin about the local z axis, backwards.
class zroatation2 : public eng::Behaviour {
public:
    void start() override;
};

}  // namespace game
