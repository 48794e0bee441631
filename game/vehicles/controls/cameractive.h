#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// The camera button: steps through the current vehicle's views, switching
// extra camera objects and asking the car package's camera for its next view.
//   cam 0: the driving camera object; 1 to 4: extra camera objects.
class cameractive : public eng::Behaviour {
public:
    eng::RefList<eng::GameObject> cam;
    int i = 0;  // camera state 0, 1 or 2; kept when the vehicle index changes

    void camer();
};

}  // namespace game
