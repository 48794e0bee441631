#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Arrow bob: slides down to local height -1.05, jumps back and slides again, for ever.
class arrowmove : public eng::Behaviour {
public:
    void start() override;
};

}  // namespace game
