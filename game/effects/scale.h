#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Level marker pulse (first column of the marker table). In levels 1 to 4 it
// also follows the park-and-drag stage: one pulse while `point` is 2, another
// while it is 3; the library keeps a request that equals the running pulse.
class scale : public eng::Behaviour {
public:
    void start() override;
    void update() override;
};

}  // namespace game
