#pragma once
// On a pedestrian walking its own path: it stands and idles while the player
// is close, and walks on once the player has left. After a game over it keeps
// whatever it was doing.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class enemystop : public eng::Behaviour {
public:
    eng::RefList<eng::GameObject> players;  // entries 0 and 1; the distance to entry 1 decides
    float zDist = 0.0f;                      // the distance measured last

    void update() override;
};

}  // namespace game
