#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// On a stunt vehicle: two zero-gravity zones (A entered through "force" and
// left through "force1", B through "force2" and "force3") let the vehicle
// float and spin, with a camera of their own, and bring it down at their exits.
class freez : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> player;  // the vehicle whose physics changes, with a rigid body
    eng::Ref<eng::GameObject> camer;   // the camera of the zones
    eng::Ref<eng::GameObject> coll;    // zone colliders switched on and off
    eng::Ref<eng::GameObject> coll1;
    eng::Ref<eng::GameObject> coll2;
    eng::Ref<eng::GameObject> coll3;
    eng::RefList<eng::GameObject> use;  // shown during zone A (0) and zone B (1)

    void onTriggerEnter(eng::Collider& other) override;
    // Hides the zones' camera.
    void wait();

private:
    void enterZone(const eng::Ref<eng::GameObject>& zoneCollider, int shown);
    void leaveZone(const eng::Ref<eng::GameObject>& exitCollider, const eng::Ref<eng::GameObject>& entryCollider,
                   int shown);
};

}  // namespace game
