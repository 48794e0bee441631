#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// A trigger that moves a camera to its closer offset when a collider tagged
// "change" comes in.
class change : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> cam1;

    void onTriggerEnter(eng::Collider& other) override;
};

}  // namespace game
