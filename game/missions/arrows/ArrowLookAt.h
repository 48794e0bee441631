#pragma once
// An arrow that keeps pointing at one object.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class ArrowLookAt : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> point;

    void update() override;
};

}  // namespace game
