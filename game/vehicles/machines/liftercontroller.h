#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// The forklift fork's two hold buttons. Raising sets the hold flag `up` at
// once; lowering sets `down` half a second after the press, held or not.
class liftercontroller : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> up1;  // the fork

    void up();
    void down();
    void wait();
    void up2();  // release of either button
};

}  // namespace game
