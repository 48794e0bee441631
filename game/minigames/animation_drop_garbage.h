#pragma once
// The garbage truck's drop: as soon as its object is active the two lids
// "dhakan1" and "dhakan2" (found by name) are set closed and turn open one
// after the other.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class animation_drop_garbage : public eng::Behaviour {
public:
    void start() override;
    void drop2();

private:
    eng::Ref<eng::GameObject> lid1, lid2;
};

}  // namespace game
