#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Level marker pulse (column 10 of the marker table).
class scale9 : public eng::Behaviour {
public:
    void start() override;
};

}  // namespace game
