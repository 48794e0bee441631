#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// Keeps its child "collider" facing the light "2DLight".
class IntelliderCovenx : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> LightTarget;
    eng::Ref<eng::GameObject> mCollider;

    void start() override;
    void update() override;
};

}  // namespace game
