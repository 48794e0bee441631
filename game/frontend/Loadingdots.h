#pragma once
// Three dots that light up one by one on a loading screen, then start over.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class Loadingdots : public eng::Behaviour {
public:
    eng::RefList<eng::GameObject> dots;

    void start() override;
    void wait();
    void wait1();
    void wait2();
    void wait3();
};

}  // namespace game
