/*
 * Turns an empty enemy bar into a counted kill and a wreck. killIfEmpty tests the bar, killStep
 * claims the tag's latch and moves the counters, and wreckSwap places the wreck and runs the
 * callback that removes the car. Latches and counters live in the GameManager singleton, so calls
 * for different cars with one tag share a latch.
 */
#include "game/combat/CombatHelpers.h"

#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "engine/packages/vehicles/AiCarController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/packages/vehicles/WheeledVehicle.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/sprites/Sprite.h"
#include "game/combat/CombatTables.h"
#include "game/state/GameManager.h"

namespace game::combat {

// Callers must rule out -1 first, because every index other than 0 to 2 selects enemy4.
bool& killLatch(GameManager& gm, int tagIndex) {
    switch (tagIndex) {
        case 0: return gm.enemy1;
        case 1: return gm.enemy2;
        case 2: return gm.enemy3;
        default: return gm.enemy4;
    }
}

bool* killLatchOf(GameManager& gm, std::string_view tag) {
    const int k = enemyTagIndex(tag);
    return k < 0 ? nullptr : &killLatch(gm, k);
}

eng::GameObject& carRoot(eng::GameObject& g) {
    // The walk starts at the object itself and stops at the first body, so a nested body wins over
    // one higher up.
    for (eng::GameObject* up = &g; up; up = up->parent())
        if (up->getComponent<eng::Rigidbody>()) return *up;
    return g;
}

float carSpeed(const eng::GameObject& car) {
    if (auto* v = car.getComponent<eng::WheeledVehicle>()) return v->speed();
    if (auto* ai = car.getComponent<eng::AiCarController>()) return ai->speed();
    return 0.0f;
}

eng::Image* playerBar(eng::World& world) {
    eng::GameObject* g = world.find("PlayerFilling");
    return g ? g->getComponent<eng::Image>() : nullptr;
}

eng::Image* enemyBar(const eng::GameObject& car) {
    eng::GameObject* canvas = car.childByName("Canvas");
    eng::GameObject* first = canvas ? canvas->child(0) : nullptr;
    return first ? first->getComponent<eng::Image>() : nullptr;
}

void setBarClip(const eng::Ref<eng::GameObject>& bar, float health) {
    if (!bar) return;
    if (auto* sprite = bar->getComponent<eng::ClippedSprite>()) sprite->clipRect = {0.0f, 0.0f, health, 1.0f};
}

Pose poseOf(const eng::GameObject& g) { return {g.transform().position(), g.transform().rotation()}; }

eng::GameObject* wreckSwap(eng::World& world, std::string_view wreck, const Pose& at, float lifetime,
                           const std::function<void(eng::GameObject* wreck)>& takeOut) {
    eng::GameObject* instance = nullptr;
    if (auto t = world.loadResource(wreck)) instance = world.instantiate(*t, at.position, at.rotation);
    if (instance) {
        if (eng::GameObject* first = instance->child(0))
            if (auto* fx = first->getComponent<eng::ParticleSystem>()) fx->play();
        eng::moveTo(*instance, {{"y", 877.0f},
                                {"loopType", eng::LoopType::loop},
                                {"time", 0.0f},
                                {"islocal", true},
                                {"easeType", eng::EaseType::linear}});
    }
    // Runs outside the null check so that a missing wreck resource cannot leave the destroyed car
    // in play.
    if (takeOut) takeOut(instance);
    if (instance) world.destroy(instance, lifetime);
    return instance;
}

bool killStep(eng::World& world, eng::GameObject& car, const Pose& at) {
    GameManager& gm = GameManager::Instance();
    const int k = enemyTagIndex(car.tag());
    if (k < 0) return false;
    // A reference into the GameManager, so setting it here is what blocks the next call for this
    // tag. With totalenemy at 4, the first kill leaves 3, and a repeat while the latch is set
    // returns false and leaves it at 3.
    bool& latch = killLatch(gm, k);
    if (latch) return false;
    latch = true;
    ++gm.enemy;
    --gm.totalenemy;
    // The callback captures this local by reference, which holds because wreckSwap calls it before
    // returning and does not keep it.
    eng::Ref<eng::GameObject> target(&car);
    wreckSwap(world, kEnemyWrecks[static_cast<std::size_t>(k)], at, kKillWreckLife,
              [&](eng::GameObject*) { world.destroy(target); });
    gm.playermissile = false;
    return true;
}

bool killIfEmpty(eng::World& world, eng::GameObject& car, const Pose& at) {
    eng::Image* bar = enemyBar(car);
    // A car without a bar is not killed here. Values below zero count as empty too: a full bar of
    // 1 less three bullets of 0.35 comes to about -0.05.
    if (!bar || bar->fillAmount > 0.0f) return false;
    return killStep(world, car, at);
}

}  // namespace game::combat
