#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

// On the walking player: offers the get-in button beside a vehicle marked by
// a trigger tagged "point" and, on entry, fades over to the car.
//   controls 0, 9: hidden at entry; 1: carries the minimap, hidden at entry
//   and shown again with the car as its target; 2: scaled back and shown;
//   3, 5, 6, 7: shown; 4: the car; 8: destroyed at entry.
class Entercar : public eng::Behaviour {
public:
    eng::RefList<eng::GameObject> controls;
    eng::Ref<eng::GameObject> btn;      // the get-in button
    eng::Ref<eng::GameObject> fadeImg;  // full-screen image of the fade
    float tranparancy = 0.0f;           // darkening counter
    float tranparancy1 = 1.0f;          // lightening counter
    eng::Ref<eng::GameObject> point;    // the "point" trigger last stayed in

    void onTriggerStay(eng::Collider& other) override;
    void onTriggerExit(eng::Collider& other) override;

    void Enter();
    void off();
    void on();

private:
    eng::Routine entryFade();
};

}  // namespace game
