#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Swings about the local x axis to 80 degrees and back for ever, resting 5 seconds before each swing.
class updown1 : public eng::Behaviour {
public:
    void start() override;
};

}  // namespace game
