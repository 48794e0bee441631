#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Button wobble: a nudge of 5 degrees, then back and forth to world z -5 degrees for ever.
class ButtonEffect : public eng::Behaviour {
public:
    void start() override;
};

}  // namespace game
