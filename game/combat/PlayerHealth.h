#pragma once
// On the trigger of a computer-driven car: each time the player's vehicle
// runs into it, the player's health drops by an amount that grows with the
// car's speed; an empty bar loses the level, once.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class PlayerHealth : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> bar;    // the player's health bar (a clipped sprite)
    eng::Ref<eng::GameObject> aicar;  // the car, with its controller and its driver
    float carspeed = 0.0f;            // as last read, km/h

    void update() override;
    void onTriggerEnter(eng::Collider& other) override;

private:
    void readSpeed();
};

}  // namespace game
