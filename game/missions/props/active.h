#pragma once
// A remover: whatever tagged "belmo" enters its trigger is switched off.
#include "engine/core/Behaviour.h"

namespace game {

class active : public eng::Behaviour {
public:
    void onTriggerEnter(eng::Collider& other) override;
};

}  // namespace game
