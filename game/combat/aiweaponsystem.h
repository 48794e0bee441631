#pragma once
// An enemy car's rocket launcher: some seconds after it sees the player inside
// its trigger it launches a homing rocket, then re-arms.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
struct Template;
}

namespace game {

class aiweaponsystem : public eng::Behaviour {
public:
    std::shared_ptr<const eng::Template> proj;  // the rocket resource, loaded at each launch
    eng::Ref<eng::GameObject> proj1;            // the rocket in flight
    eng::Ref<eng::GameObject> player;           // its target
    bool check = false;                         // has seen the player and is not re-armed yet

    void awake() override;
    void update() override;
    void onTriggerStay(eng::Collider& other) override;
    void wait();
    void ok();

private:
    bool homed_ = false;  // the rocket in flight has had its first homing frame
};

}  // namespace game
