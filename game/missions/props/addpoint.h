#pragma once
// A money pickup: +10 "Dollars" on every entry of a "point" collider.
#include "engine/core/Behaviour.h"

namespace game {

class addpoint : public eng::Behaviour {
public:
    void onTriggerEnter(eng::Collider& other) override;
};

}  // namespace game
