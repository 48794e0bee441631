#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Level marker pulse (column 6 of the marker table).
class scale5 : public eng::Behaviour {
public:
    void start() override;
};

}  // namespace game
