#pragma once
// A bridge that collapses under the player's car: each "myCar" entry starts a
// sequence that drops the parts one by one, in the order of the list.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class Bridg : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> waring;           // the warning sign
    eng::RefList<eng::GameObject> BrigdePart;   // in falling order; the children are appended
    float timer = 0.0f;                         // between two parts

    void awake() override;
    void onTriggerEnter(eng::Collider& other) override;
    // Bound by the scene.
    void wait();

private:
    eng::Routine collapse();
};

}  // namespace game
