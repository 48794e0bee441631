#pragma once
// A walker on the keyboard: arrows or WASD turn and walk it, inside the
// square from -50 to 50 on x and z.
#include "engine/core/Behaviour.h"

namespace game {

class charactercontroller : public eng::Behaviour {
public:
    float itsVelocity = 30.0f;

    void update() override;
};

}  // namespace game
