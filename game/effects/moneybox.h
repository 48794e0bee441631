#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Money box: bobs down to local height -0.505 and back, and wobbles, for ever.
class moneybox : public eng::Behaviour {
public:
    void start() override;
    void update() override;
};

}  // namespace game
