#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

// Circles `target` while facing it: a sideways step along its own right axis, then a turn towards the target.
class lookat : public eng::Behaviour {
public:
    eng::Ref<eng::Transform> target;
    float speed = 0.0f;  // sideways, units per second

    void update() override;
};

}  // namespace game
