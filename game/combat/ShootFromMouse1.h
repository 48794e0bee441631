#pragma once
// A gun aimed and fired with the mouse: every frame its weapon turns toward
// the world point under the pointer, a press of the primary button fires one
// projectile, and holding the secondary button zooms the main camera in.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
struct AudioClip;
class Transform;
}  // namespace eng

namespace game {

class ShootFromMouse1 : public eng::Behaviour {
public:
    eng::Vec3 mousePosition{0, 0, 0};                // the world point under the pointer
    eng::Ref<eng::GameObject> projectile;            // template, with a rigid body
    eng::Ref<eng::GameObject> weapon;                // the part that is aimed
    eng::Ref<eng::Transform> spawnProjectilePosition;  // the muzzle
    float projectileVelocity = 0.0f;                 // force along the projectile's forward axis
    float projectileLife = 0.0f;                     // seconds
    eng::Ref<eng::GameObject> smokeParticles;        // template of the muzzle smoke
    std::shared_ptr<const eng::AudioClip> shotSound;
    bool lockControls = false;  // no aim, no fire: the weapon settles back to rest

    void update() override;

private:
    void fire();
};

}  // namespace game
