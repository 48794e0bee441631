/*
 * Runs a launch cycle on timed calls: the trigger sets check and remembers the player, wait makes
 * the rocket, and ok clears check so the trigger can start again. Separately, update steers the
 * current rocket each frame while the shared enemymissile flag is set.
 */
#include "game/combat/aiweaponsystem.h"

#include "engine/core/Register.h"
#include "engine/core/SceneLoader.h"
#include "engine/physics/Collider.h"
#include "game/combat/CombatHelpers.h"
#include "game/combat/CombatTables.h"
#include "game/state/GameManager.h"

namespace game {

void aiweaponsystem::awake() { check = false; }

void aiweaponsystem::onTriggerStay(eng::Collider& other) {
    if (!other.compareTag("Player") || check) return;
    // The callback repeats while the player is inside; without this latch every repeat would
    // schedule another launch.
    check = true;
    player = other.gameObject();
    invoke("wait", combat::kRocketDelay);
}

void aiweaponsystem::wait() {
    GameManager::Instance().enemymissile = true;
    proj = world().loadResource("Aimissile");
    eng::GameObject* muzzle = gameObject()->childByName("AiRocket");
    if (proj && muzzle) {
        proj1 = world().instantiate(*proj, muzzle->transform().position(), transform()->localRotation());
        // Makes update schedule the new rocket's end on its first homing frame.
        homed_ = false;
    }
    invoke("ok", combat::kRocketRearm);
}

void aiweaponsystem::ok() { check = false; }

void aiweaponsystem::update() {
    if (!proj1 || !player || !GameManager::Instance().enemymissile) return;
    eng::Transform& rocket = proj1->transform();
    const eng::Transform& target = combat::carRoot(*player).transform();
    const float dt = time().deltaTime();
    // The rocket faces the object that entered the trigger but moves toward the root of its car.
    rocket.lookAt(player->transform().position());
    rocket.setPosition(eng::moveTowards(rocket.position(), target.position(), combat::kHomingSpeed * dt));
    rocket.setRotation(eng::rotateTowards(rocket.rotation(), target.rotation(), combat::kHomingSpeed * dt));
    if (!homed_) {
        homed_ = true;
        world().destroy(proj1.get(), combat::kRocketHomingLife);
    }
}

ENG_COMPONENT(aiweaponsystem, eng::Behaviour) {
    c.field("proj1", &aiweaponsystem::proj1);
    c.field("player", &aiweaponsystem::player);
    c.field("check", &aiweaponsystem::check);
    c.op("wait", &aiweaponsystem::wait);
    c.op("ok", &aiweaponsystem::ok);
}

}  // namespace game
