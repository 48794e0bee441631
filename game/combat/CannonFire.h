#pragma once
// The ship's fire button: while the cannon is being worked (control-set code 2)
// each press launches one cannonball from the muzzle along the muzzle's
// forward axis with one push. The cannonball's own script does the rest.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class Transform;
}

namespace game {

class CannonFire : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> cannonball;  // template, with a rigid body
    eng::Ref<eng::Transform> muzzle;
    float force = 0.0f;  // over one physics step
    float life = 5.0f;   // seconds before an unspent cannonball goes

    void Fire();
};

}  // namespace game
