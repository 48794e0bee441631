#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// Keeps its child "smooth" facing the light "2DLight".
class SmoothShadowFollow : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> LightTarget;
    eng::Ref<eng::GameObject> mShadow;

    void start() override;
    void update() override;
};

}  // namespace game
