#pragma once
// Swings the hint arrow of levels 1 to 3 ("arrow1" to "arrow3") back and forth
// along its local z, one second each way.
#include "engine/core/Behaviour.h"

namespace game {

class move : public eng::Behaviour {
public:
    void update() override;
};

}  // namespace game
