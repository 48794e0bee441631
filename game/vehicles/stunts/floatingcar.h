#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// The amphibious car: its water parts show while it is in water, its land
// parts elsewhere; each reward point it drives through pays 25 (once a
// second); the water drive's buttons set the direction the propeller turns.
class floatingcar : public eng::Behaviour {
public:
    eng::RefList<eng::GameObject> cartryes;   // 0 to 3 water parts, 4 to 7 land parts
    eng::RefList<eng::GameObject> particles;  // 0 to 3 wake effects
    bool check = false;                       // a reward was paid less than 1 s ago

    void awake() override;
    void update() override;
    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerStay(eng::Collider& other) override;

    void forwaddown();
    void backdown();
    void forwadup();
    // Clears the reward lock.
    void ok();

private:
    void waterMode();
    void landMode();
    void reward(eng::GameObject& point);
};

}  // namespace game
