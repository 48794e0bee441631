#pragma once
// A fly-by camera: slides along its own right axis by a fixed step every
// frame while facing its target. The step is the scene's speed times the
// length of the first frame.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class Transform;
}

namespace game {

class camermove : public eng::Behaviour {
public:
    float speed = 0.0f;
    eng::Ref<eng::Transform> traget;

    void start() override;
    void update() override;
};

}  // namespace game
