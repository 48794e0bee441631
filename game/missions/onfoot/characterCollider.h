#pragma once
// On the on-foot player character: walking into the level's mission spot hands
// the level over to the level controller and hides the level's root.
#include "engine/core/Behaviour.h"

namespace game {

class characterCollider : public eng::Behaviour {
public:
    void onTriggerEnter(eng::Collider& other) override;
};

}  // namespace game
