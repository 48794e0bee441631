#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Puts its object at a fixed local position when it starts.
class downpos : public eng::Behaviour {
public:
    void start() override;
};

}  // namespace game
