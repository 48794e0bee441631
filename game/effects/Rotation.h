#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// One long slow turn about the world z axis, after a first nudge of 5 degrees; it then stops.
class Rotation : public eng::Behaviour {
public:
    void start() override;
};

}  // namespace game
