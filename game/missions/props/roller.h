#pragma once
// On the player's vehicle in the roller level: every roller knocked over is
// taken away; the twentieth wins the level.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class roller : public eng::Behaviour {
public:
    int i = 0;                               // rollers knocked down
    eng::RefList<eng::GameObject> controls;  // 0 to 4 scaled, 5 and 6 switched
    eng::Ref<eng::GameObject> map;           // the minimap

    void onCollisionEnter(const eng::Collision& collision) override;
    void wait();
};

}  // namespace game
