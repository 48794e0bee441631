#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Level marker pulse (column 9 of the marker table).
class scale8 : public eng::Behaviour {
public:
    void start() override;
};

}  // namespace game
