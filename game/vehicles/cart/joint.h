#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// On the quad bike: at the hitch spot it offers the hitch button; the button
// puts the bike in front of the cart, swaps in the hitched cart and ends the
// level as won through the controls switch-off on "GamePlay".
class joint : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> jointbtn;  // the hitch button
    eng::Ref<eng::GameObject> cart;      // the loose cart
    eng::Ref<eng::GameObject> cart1;     // the hitched cart
    eng::Ref<eng::GameObject> quadbike;  // placed at its hitched pose

    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerExit(eng::Collider& other) override;
    // Bound to the hitch button.
    void joing();
};

}  // namespace game
