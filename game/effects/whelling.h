#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Wheel spin about the local z axis, backwards, for ever.
class whelling : public eng::Behaviour {
public:
    void start() override;
};

}  // namespace game
