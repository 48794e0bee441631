#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// Switches `TargetObj` on or off `Delay` seconds after each enabling of the component.
class AutoActive : public eng::Behaviour {
public:
    enum Status { Active = 0, DeActive = 1 };

    Status activeStatus = Active;
    eng::Ref<eng::GameObject> TargetObj;
    float Delay = 0.0f;

    void onEnable() override;

private:
    eng::Routine switchLater();
};

}  // namespace game
