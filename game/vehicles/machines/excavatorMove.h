#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

struct ExcavatorPress;

// The excavator's hold buttons: each press turns one part toward a fixed local
// angle after a short delay; each release drops that part's turn where it
// stands, so the next press starts afresh. The fingers' collider works only
// while the fingers move. The minimap stays hidden while the excavator is worked.
class excavatorMove : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> fingers;
    eng::Ref<eng::GameObject> turn;  // the turret
    eng::Ref<eng::GameObject> hand;
    eng::Ref<eng::GameObject> arm;
    eng::Ref<eng::GameObject> colliderFinger;
    eng::Ref<eng::GameObject> map;

    void start() override;
    void update() override;

    void fingersUp();
    void fingersDown();
    void armUp();
    void armDown();
    void handUp();
    void handDown();
    void rightTurn();
    void leftTurn();
    void pauseFingers();
    void pauseTurn();
    void pauseArm();
    void pauseHand();
    void disableControls();

private:
    void press(const ExcavatorPress& p);
};

}  // namespace game
