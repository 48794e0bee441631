#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Sets its vehicle spinning about the vertical when it hits a jump ramp.
class newhadel : public eng::Behaviour {
public:
    void onCollisionEnter(const eng::Collision& c) override;
};

}  // namespace game
