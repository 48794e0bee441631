#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Level marker pulse (column 5 of the marker table).
class scale4 : public eng::Behaviour {
public:
    void start() override;
};

}  // namespace game
