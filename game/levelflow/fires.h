#pragma once
// On the player's vehicle: driving into a fire shows a burning indicator, takes
// the controls away and loses the level a few seconds later.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class fires : public eng::Behaviour {
public:
    eng::RefList<eng::GameObject> fir;       // the indicator of set 1 and of set 2
    eng::RefList<eng::GameObject> controls;  // 0 to 3, each with a button
    eng::Ref<eng::GameObject> timer;         // plays the countdown tick
    bool showFirst = false;
    bool showSecond = false;

    void awake() override;
    void update() override;
    void onTriggerEnter(eng::Collider& other) override;
    void wait();

private:
    void burn();
};

}  // namespace game
