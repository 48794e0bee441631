#pragma once
// On a projectile: hitting the floor ends it, leaving an effect where it struck.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class misspart : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> part;  // the effect left at the hit

    void onCollisionEnter(const eng::Collision& collision) override;
};

}  // namespace game
