#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Slides up to local height 30, jumps back and slides again, for ever.
class move12 : public eng::Behaviour {
public:
    void start() override;
};

}  // namespace game
