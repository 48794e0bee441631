#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Level marker pulse (column 8 of the marker table).
class scale7 : public eng::Behaviour {
public:
    void start() override;
};

}  // namespace game
