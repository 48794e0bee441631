#pragma once
// A fly-by camera: slides along its own right axis by 2.5 times the length
// of its first frame, every frame, while facing its target.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class Transform;
}

namespace game {

class camermovementt : public eng::Behaviour {
public:
    float speed = 0.0f;  // units a frame
    eng::Ref<eng::Transform> target;

    void start() override;
    void update() override;
};

}  // namespace game
