#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// On "GamePlay": switches every driving control and the head-up display off
// at once and ends the level as won (the cart hitch calls it).
//   controls 0 to 3: control groups scaled to zero; 4, 6: hidden;
//   5: carries the car package's camera.
class controloff : public eng::Behaviour {
public:
    eng::RefList<eng::GameObject> controls;

    void off();
    void wait();
};

}  // namespace game
