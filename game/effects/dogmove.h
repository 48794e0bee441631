#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// A dog walks once to its place (local z -8, height 1.93) and stays there.
class dogmove : public eng::Behaviour {
public:
    void start() override;
};

}  // namespace game
