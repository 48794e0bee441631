#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Endless spin about the local y axis.
class yroatation2 : public eng::Behaviour {
public:
    void start() override;
};

}  // namespace game
