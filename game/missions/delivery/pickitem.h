#pragma once
// Pickup and delivery, on a trigger that moves with the player's vehicle: a
// "Collect" item is picked up while nothing is carried, and its "Drop" zone
// completes the delivery. Enough deliveries win the level; in levels 4 and 13
// five lead through a stage fade into the forklift phase.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class pickitem : public eng::Behaviour {
public:
    // Levels 4 to 9.
    eng::RefList<eng::GameObject> obj;    // items in the world
    eng::RefList<eng::GameObject> obj1;   // shown while carried
    eng::RefList<eng::GameObject> stops;  // drop zones
    eng::RefList<eng::GameObject> activ;  // shown once delivered
    // Levels 13 to 17, the same roles.
    eng::RefList<eng::GameObject> obj11;
    eng::RefList<eng::GameObject> obj12;
    eng::RefList<eng::GameObject> stops1;
    eng::RefList<eng::GameObject> activ1;
    // [0]..[3] rescaled and [4]..[13] switched by `lifterun`; [4] also off at the win.
    eng::RefList<eng::GameObject> controls;
    bool check = false;  // an item is carried
    int i = 0;           // deliveries made
    eng::Ref<eng::GameObject> fadeImg;
    float tranparancy = 0.0f;
    float tranparancy1 = 1.0f;

    void onTriggerStay(eng::Collider& other) override;

    void wait();
    void lifterun();

private:
    void pickAndDrop(const eng::GameObject& other, int level);
    void endCheck(int level);
    void fade();
};

}  // namespace game
