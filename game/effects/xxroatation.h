#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Endless spin about the local x axis.
class xxroatation : public eng::Behaviour {
public:
    void start() override;
};

}  // namespace game
