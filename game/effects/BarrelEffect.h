#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// Keeps the boat upright and its two particle objects running: every frame
// the particles are switched off, the rotation is zeroed, and they come back on.
class BarrelEffect : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> particels;
    eng::Ref<eng::GameObject> partic;
    int i = 0;

    void awake() override;
    void update() override;
};

}  // namespace game
