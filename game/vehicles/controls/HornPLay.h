#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// The horn button: plays the horn of the current vehicle.
//   vehicles 0: the horn of vehicle indices 0, 2 and 3; 1: that of index 1.
class HornPLay : public eng::Behaviour {
public:
    eng::RefList<eng::GameObject> vehicles;

    void SoundPLay();
};

}  // namespace game
