#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

// Prepares a model hierarchy once: every rendered part without a collider gets
// a mesh collider, and animation components are stripped. The walk stops at an
// object named "ARasdasdasdROW__", leaving it and the rest untouched.
class mesher : public eng::Behaviour {
public:
    eng::Ref<eng::Transform> XXX;
    int count_objects = 0;

    void start() override;

private:
    // False once the stop name has been met.
    bool prepare(eng::GameObject& g);
};

}  // namespace game
