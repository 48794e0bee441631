#pragma once
// Steps that the combat scripts share: the kill latches of the enemy tags, the
// health bars, the cars' speeds, the swap of a destroyed car for its burning
// wreck and the kill of an armed-combat enemy.
#include <functional>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
class World;
}  // namespace eng

namespace game {

class GameManager;

namespace combat {

// The kill latch of an enemy tag index (0 "Enemy" to 3 "Enemy3"): `enemy1` to `enemy4`.
bool& killLatch(GameManager& gm, int tagIndex);
// The latch of a tag, or null for a tag that is none of the four enemy tags.
bool* killLatchOf(GameManager& gm, std::string_view tag);

// The root of the car an object belongs to: the nearest object at or above it
// that carries a rigid body (the car's body), else the object itself. The
// scenes group cars under level roots, so the top of the hierarchy is no car.
eng::GameObject& carRoot(eng::GameObject& g);
// The speed that the car package reports for the car on this object (its own
// car controller, else its computer-driven one); 0 without either.
float carSpeed(const eng::GameObject& car);

// The player's bar: the image "PlayerFilling"; null when missing.
eng::Image* playerBar(eng::World& world);
// An enemy car's bar: the image on the first child of its child "Canvas"; null when missing.
eng::Image* enemyBar(const eng::GameObject& car);

// A health bar drawn as a clipped sprite: the clip rectangle (0, 0, health, 1),
// so the bar shrinks from the right. An object without one is skipped.
void setBarClip(const eng::Ref<eng::GameObject>& bar, float health);

// A place and a heading in the world.
struct Pose {
    eng::Vec3 position{0, 0, 0};
    eng::Quat rotation{1, 0, 0, 0};
};
Pose poseOf(const eng::GameObject& g);

// Swaps a destroyed car for its wreck: the resource `wreck` is created at the
// pose, the particles on its first child play and its looping move starts;
// then `takeOut` takes the car out of play (it gets the wreck, null when the
// resource is missing, and runs either way); the wreck goes after `lifetime`.
// Returns the wreck.
eng::GameObject* wreckSwap(eng::World& world, std::string_view wreck, const Pose& at, float lifetime,
                           const std::function<void(eng::GameObject* wreck)>& takeOut);

// The kill of an armed-combat enemy car found with an empty bar: when its tag
// is one of the four and that tag's latch is clear, the latch is set, the kill
// counted (`enemy` up, the quota `totalenemy` down), the car swapped for its
// tag's wreck at `at` (burning 10 s) and destroyed, and the missile lock
// dropped. Returns whether the kill was counted.
bool killStep(eng::World& world, eng::GameObject& car, const Pose& at);
// The kill test of both damage scripts: the car has a bar and it is empty; then the kill step.
bool killIfEmpty(eng::World& world, eng::GameObject& car, const Pose& at);

}  // namespace combat
}  // namespace game
