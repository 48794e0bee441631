#pragma once
// On a pedestrian who walks off in a straight line in some levels.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class walk : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> lady;  // comes out in level 10

    void start() override;
};

}  // namespace game
