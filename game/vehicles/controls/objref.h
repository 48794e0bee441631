#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// Points the sprite button on its own object at the current vehicle, once,
// so that the button's messages reach whichever car the level drives.
//   players: the player vehicles by vehicle index 0 to 3.
class objref : public eng::Behaviour {
public:
    eng::RefList<eng::GameObject> players;

    void start() override;
};

}  // namespace game
