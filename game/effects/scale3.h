#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Level marker pulse (column 4 of the marker table).
class scale3 : public eng::Behaviour {
public:
    void start() override;
};

}  // namespace game
