#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Slow endless spin about the local y axis.
class yroatation3 : public eng::Behaviour {
public:
    void start() override;
};

}  // namespace game
