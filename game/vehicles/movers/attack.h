#pragma once
// An animal that charges the player's vehicle, holds it when it gets there
// and, a second later, loses the level.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class Transform;
}

namespace game {

class attack : public eng::Behaviour {
public:
    eng::Ref<eng::Transform> Target;
    float speed = 3.0f;
    bool check = false;  // the vehicle is caught

    void start() override;
    void fixedUpdate() override;
    void onCollisionEnter(const eng::Collision& collision) override;
    // The loss, 1 s after the catch.
    void wait();
};

}  // namespace game
