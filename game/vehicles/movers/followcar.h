#pragma once
// Sends a follower on the navigation mesh after another vehicle.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class followcar : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> truck;  // followed
    eng::Ref<eng::GameObject> car;    // the follower, with a navigation agent

    void update() override;
};

}  // namespace game
