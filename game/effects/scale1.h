#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Level marker pulse (second column of the marker table); while `point` is 3, in any level, it asks for the wide pulse.
class scale1 : public eng::Behaviour {
public:
    void start() override;
    void update() override;
};

}  // namespace game
