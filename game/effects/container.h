#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Container: bobs up to local height 3.7 and back, and wobbles, for ever.
class container : public eng::Behaviour {
public:
    void start() override;
    void update() override;
};

}  // namespace game
