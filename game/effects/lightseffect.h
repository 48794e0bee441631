#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class Light;
}

namespace game {

// Holds two lights and looks at the first one every second, leaving it as it is.
class lightseffect : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> lig;
    eng::Ref<eng::GameObject> lig1;
    float time = 1.0f;  // kept for the scenes; not read

    void start() override;

private:
    eng::Routine everySecond();
    eng::Ref<eng::Light> light_;
};

}  // namespace game
