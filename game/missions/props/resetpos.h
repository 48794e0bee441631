#pragma once
// A place that puts a vehicle back: a "drmp" object hitting it sets the vehicle
// at its fixed starting pose on the next frame.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class resetpos : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> cars;  // the object put back
    bool check = false;              // a reset is pending

    void update() override;
    void onCollisionEnter(const eng::Collision& collision) override;
};

}  // namespace game
