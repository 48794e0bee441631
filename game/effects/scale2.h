#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Level marker pulse (column 3 of the marker table).
class scale2 : public eng::Behaviour {
public:
    void start() override;
};

}  // namespace game
