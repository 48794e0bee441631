#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// The gear lever, a scrollbar: low (0 to 0.35) and high (0.75 to 1) let the
// current car drive and mark the gear, the neutral middle (0.35 to 0.7)
// switches the car's input off.
//   cars: the player cars by vehicle index 0 to 3.
//   controls 0 and 1: the two gear markers; 2: the lever.
class grea : public eng::Behaviour {
public:
    eng::RefList<eng::GameObject> cars;
    eng::RefList<eng::GameObject> controls;

    void start() override;
    void down();
    // Bound in the scene to other lever events; they do nothing.
    void btn() {}
    void enginoff() {}
    void up() {}
};

}  // namespace game
