#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Endless spin about the local z axis.
class zroatation1 : public eng::Behaviour {
public:
    void start() override;
};

}  // namespace game
