#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Holds a pedal level whatever the crank does: every fifth frame its world
// orientation is put back near one fixed orientation.
class pedal_straight : public eng::Behaviour {
public:
    int frames = 0;

    void update() override;
};

}  // namespace game
