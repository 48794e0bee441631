#pragma once
// A follower on the navigation mesh that walks to wherever its target is.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class NavAgent;
class Transform;
}  // namespace eng

namespace game {

class finding : public eng::Behaviour {
public:
    eng::Ref<eng::Transform> target;
    eng::Ref<eng::NavAgent> agent;  // of its own object

    void start() override;
    void update() override;
};

}  // namespace game
