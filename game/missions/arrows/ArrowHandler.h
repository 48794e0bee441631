#pragma once
// A pointer found by name that points at its level's target, found by name
// too (levels 1 to 10), while a timed mission's countdown runs. The level
// controller enables the one on "Model_Truck" when its level 8 cut-scene ends.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class ArrowHandler : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> arrow;  // the script works only while this object is active

    void update() override;
};

}  // namespace game
