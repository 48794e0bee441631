#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Level marker pulse (column 7 of the marker table).
class scale6 : public eng::Behaviour {
public:
    void start() override;
};

}  // namespace game
