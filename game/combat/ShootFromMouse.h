#pragma once
// On the player's car in armed car combat: the twin gun and the missile fired
// from on-screen buttons, and the missile lock on an enemy inside the gun's trigger.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class Transform;
}

namespace game {

class ShootFromMouse : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> projectile;   // bullet template
    eng::Ref<eng::GameObject> projectile1;  // missile template
    eng::Ref<eng::GameObject> weapon;       // its local rotation is every projectile's rotation
    eng::Ref<eng::Transform> spawnProjectilePosition;   // the two barrels
    eng::Ref<eng::Transform> spawnProjectilePosition1;
    eng::Ref<eng::Transform> spawnProjectilePosition2;  // the missile launcher
    float projectileVelocity = 0.0f;  // the one push of each bullet
    float projectileLife = 0.0f;      // seconds a bullet lives
    eng::Ref<eng::GameObject> toop;   // its audio source plays a shot
    eng::Ref<eng::GameObject> cam;    // its audio source plays a launch
    bool ok = false;                  // lets `shootcount` take the last bullet
    eng::Ref<eng::GameObject> proj;    // the missile last launched
    eng::Ref<eng::GameObject> enemys;  // the locked target

    void update() override;
    void onTriggerStay(eng::Collider& other) override;
    void onTriggerExit(eng::Collider& other) override;

    void shoot();
    void SpawnProjectile();
    void SpawnProjectile1();
    void checking();
    void shootcount();

private:
    // The last missile: when it was launched, whether it has homed, and
    // whether its end is scheduled.
    float projLaunch_ = 0.0f;
    bool projHomed_ = false;
    bool projEnds_ = false;
    // A missile that never homed ends as an unlocked one does, after its flight.
    void endUnhomed();
};

}  // namespace game
