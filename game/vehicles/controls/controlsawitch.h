#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// The steering-layout buttons of the driving head-up display: steering
// buttons, on-screen wheel or tilt. Each choice shows its layout's objects,
// writes the control-set code and the car package's steering flags.
//   controls 0: buttons layout object, 1: tilt layout object, 2 and 3: the
//   steering buttons, 4: the wheel, 5: wheel layout object, 6: an interface
//   element put back in its place after every choice.
class controlsawitch : public eng::Behaviour {
public:
    eng::RefList<eng::GameObject> controls;

    void start() override;
    void leftr();
    void street();
    void Title();
    void wait();
};

}  // namespace game
