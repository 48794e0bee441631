#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// Switches `part` on and straight off again every frame, so it ends each frame inactive.
class boas : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> part;

    void update() override;
};

}  // namespace game
