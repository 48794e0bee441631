#pragma once
// A hinged gate: pushed by a "move" object it swings closed, by a "win" object
// it swings open or back, judged by its world yaw.
#include "engine/core/Behaviour.h"

namespace game {

class collisionmove : public eng::Behaviour {
public:
    void onCollisionStay(const eng::Collision& collision) override;

private:
    float yaw() const;
};

}  // namespace game
