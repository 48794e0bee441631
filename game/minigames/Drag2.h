#pragma once
// The cargo of a point level: once the vehicle is parked at its point, a drag
// moves the cargo into place and lowers it, then the release hands the player
// back the vehicle and the controls, advances the stage and removes this
// component. One per placement.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/tween/Ease.h"

namespace game {

struct CargoPlacement;

class Drag2 : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> card;   // the cargo that the tweens move (local frame)
    eng::Ref<eng::GameObject> honey;  // carries a `scale` pulse, enabled by one row of level 4
    // 0, 2, 8 on and 1 off at the release; 3-6 scaled back to one; 7 the vehicle
    // made dynamic again; 9-14 switched on by the rows.
    eng::RefList<eng::GameObject> controls;
    eng::RefList<eng::GameObject> obj;  // 0: switched on by one row of level 12

    // Pressed on the object, each drag frame, released.
    eng::Signal<> ActionDownEvent;
    eng::Signal<> ActionMoveEvent;
    eng::Signal<> ActionUpEvent;

    void onMouseDown() override;
    void onMouseDrag() override;
    void onMouseUp() override;

    // Tween completions of `card`: the first move ended, the first of two
    // lowering steps ended, the lowering ended.
    void belmo1();
    void onepoint();
    void ending();

private:
    void moveCard(char axis, float target, eng::EaseType ease, const char* then);
};

}  // namespace game
