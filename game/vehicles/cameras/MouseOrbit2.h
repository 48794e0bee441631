#pragma once
// A camera orbiting its target, turned by the on-screen joystick.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class Transform;
}

namespace game {

class MouseOrbit2 : public eng::Behaviour {
public:
    eng::Ref<eng::Transform> target;
    float distance = 10.0f;
    float yMinLimit = -20.0f;
    float yMaxLimit = 80.0f;
    float x = 0.0f;  // orbit angles, degrees
    float y = 0.0f;

    void lateUpdate() override;

    // Folds an angle beyond a full turn back once, then clamps it.
    static float ClampAngle(float angle, float min, float max);
};

}  // namespace game
