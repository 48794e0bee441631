#pragma once
// On the player's vehicle: drains the shared fuel while the vehicle is fast and
// shows it on the gauge; an empty tank takes the controls away and loses the level.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class fuel : public eng::Behaviour {
public:
    eng::RefList<eng::GameObject> controls;  // 0 to 8, taken away on an empty tank
    eng::Ref<eng::GameObject> filling;       // the gauge bar (a clipped sprite)
    float speed = 0.005f;                    // drain factor

    void update() override;
    void controlof();
    void wait();
};

}  // namespace game
