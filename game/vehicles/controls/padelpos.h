#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Puts a pedal at its place on the crank when it first shows.
class padelpos : public eng::Behaviour {
public:
    void start() override;
};

}  // namespace game
