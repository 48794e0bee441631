#pragma once
// One of two indicator arrows pointing at the next ring checkpoint; which one
// turns follows `indicate` of the game state.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class arrrows : public eng::Behaviour {
public:
    eng::RefList<eng::GameObject> arrows;   // the ring checkpoints [0] to [16]
    eng::RefList<eng::GameObject> indicat;  // the two indicator arrows

    void update() override;
};

}  // namespace game
