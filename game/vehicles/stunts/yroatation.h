#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// The amphibious car's propeller: it turns with the car's speed, the way the
// water drive points, and shows the wake while the car moves in water.
class yroatation : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> player;         // the amphibious car
    eng::RefList<eng::GameObject> particles;  // 0 to 3 wake effects
    float speed = 0.0f;                       // the car's speed, copied every frame

    void awake() override { speed = 0.0f; }
    void update() override;
};

}  // namespace game
