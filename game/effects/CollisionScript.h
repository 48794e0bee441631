#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// The crack trigger of the 2D scenes: whatever enters is destroyed, and a
// named crack piece sets off its particle systems.
class CollisionScript : public eng::Behaviour {
public:
    void onTriggerEnter2D(eng::Collider2D& other) override;
};

}  // namespace game
