#pragma once
// On each cannonball of the ship battle: a strike on a target, the water or
// the road ends the cannonball; in the battle levels a target strike also
// damages or wrecks the target and drives the ship hub.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

class shiphealth;

class LevelComplete : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> Explosion;  // template, spawned where a target is wrecked

    void onCollisionEnter(const eng::Collision& c) override;

private:
    void shipOneHit(eng::GameObject& struck, const eng::Vec3& at);
    void shipTwoHit(eng::GameObject& struck, const eng::Vec3& at);
    // The wreck of a struck target: its box collider off, the explosion, its driving off.
    void hitKit(eng::GameObject& struck, const eng::Vec3& at);
    void push(eng::GameObject& struck, float force, const eng::Vec3& at);
};

}  // namespace game
