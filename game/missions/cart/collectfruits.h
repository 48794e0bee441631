#pragma once
// On the vehicle that tows a cart: at each "Point" stop vehicle and cart are
// held, the controls go and the stage's scene plays; 4.5 s later the next stage
// is prepared, or the level is won at its last stop.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

struct StageContext;

class collectfruits : public eng::Behaviour {
public:
    eng::RefList<eng::GameObject> controls;  // 0 to 3 scaled, 4 to 6 switched
    eng::RefList<eng::GameObject> points;    // p0 to p47: stop scenes, next stops, cargo, markers
    eng::Ref<eng::GameObject> cart;          // the towed cart, with a rigid body

    void onTriggerEnter(eng::Collider& other) override;
    // The end of a middle stop.
    void wait1();
    // The level-end guard after the last stop.
    void wait();

private:
    StageContext stageContext();
};

}  // namespace game
