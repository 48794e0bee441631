/*
 * Turns one collision of a cannonball into its effects on the level. The struck object's tag picks
 * the branch, and the level number and gm.i in the shared GameManager pick between the ship hub,
 * found by name at each use, and direct damage to one of two ships. A ship whose bar is found
 * empty is marked sunk, counted in gm.enemy and wrecked, in that order, and the sunk mark keeps
 * later strikes off it.
 */
#include "game/combat/LevelComplete.h"

#include <string>

#include "engine/core/Register.h"
#include "engine/packages/vehicles/AiCarController.h"
#include "engine/packages/vehicles/AiCarDriver.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Graphic.h"
#include "game/combat/CombatTables.h"
#include "game/combat/shiphealth.h"
#include "game/state/GameManager.h"
#include "game/vehicles/ship/controlshide.h"

namespace game {

namespace {

controlshide* hub(eng::World& world) {
    eng::GameObject* gp = world.find("GamePlay");
    return gp ? gp->getComponent<controlshide>() : nullptr;
}

shiphealth* ship(eng::World& world, const char* name) {
    eng::GameObject* g = world.find(name);
    return g ? g->getComponent<shiphealth>() : nullptr;
}

// A missing ship or bar counts as not empty, so a true result also proves that s is not null.
bool barEmpty(const shiphealth* s) { return s && s->bar && s->bar->fillAmount <= 0.0f; }

// The ship side's end of its part, then the hub's fire.
void shipSideHit(eng::World& world) {
    if (controlshide* h = hub(world)) {
        h->shipcontrols();
        h->fire();
    }
}

}  // namespace

void LevelComplete::onCollisionEnter(const eng::Collision& c) {
    eng::GameObject* struck = c.gameObject;
    if (!struck) return;
    // Without contact points the cannonball's own position stands in, so the push and the
    // explosion still have a place to act.
    const eng::Vec3 at = c.contactCount() > 0 ? c.getContact(0).point : transform()->position();
    GameManager& gm = GameManager::Instance();
    const int level = gm.i_CurrentLevel;
    eng::World& w = world();

    if (struck->compareTag("Projectile")) {
        log().info(struck->name());
        w.destroy(gameObject());
        // On this level one strike wins outright: no health bar is read before gamewin is set.
        if (level == combat::kHandOverLevel) {
            log().info("ok");
            push(*struck, combat::kLevel2Push, at);
            hitKit(*struck, at);
            gm.gamewin = true;
            gm.timer += combat::kShipHitTime;
            if (controlshide* h = hub(w)) {
                if (gm.i == 1) h->shipcontrols();
                else h->toopcontrol();
                h->fire();
            }
        } else if (combat::twoShipLevel(level)) {
            // A ship already sunk takes nothing more from a cannonball.
            const shiphealth* one = ship(w, "passangership1");
            // A ship that is not found passes this test too; shipOneHit then returns by itself,
            // while the hub branch does not need the ship.
            if (!(one && one->sunk)) {
                if (gm.i == 1) shipSideHit(w);
                else shipOneHit(*struck, at);
            }
        }
    }
    if (struck->compareTag("Projectile1")) {
        w.destroy(gameObject());
        if (combat::twoShipLevel(level)) {
            const shiphealth* two = ship(w, "passangership2");
            if (!(two && two->sunk)) {
                gm.timer += combat::kShipHitTime;
                if (gm.i == 1) shipSideHit(w);
                else shipTwoHit(*struck, at);
            }
        }
    }
    if (struck->compareTag("water")) w.destroy(gameObject());
    if (struck->compareTag("road")) w.destroy(gameObject());
}

void LevelComplete::shipOneHit(eng::GameObject& struck, const eng::Vec3& at) {
    shiphealth* one = ship(world(), "passangership1");
    if (!one) return;
    one->damagehealth();
    one->ok();
    if (!barEmpty(one)) return;
    GameManager& gm = GameManager::Instance();
    // Set so that onCollisionEnter turns away further strikes; otherwise each one would count the
    // same ship in gm.enemy again.
    one->sunk = true;
    if (gm.i_CurrentLevel == 7) log().info("jfoj1");
    ++gm.enemy;
    push(struck, combat::kShipOnePush, at);
    hitKit(struck, at);
    one->ist();
}

void LevelComplete::shipTwoHit(eng::GameObject& struck, const eng::Vec3& at) {
    shiphealth* two = ship(world(), "passangership2");
    if (two) two->damagehealth1();
    // Ship two's fire hangs on ship one's list.
    if (shiphealth* one = ship(world(), "passangership1")) one->ok1();
    // This also leaves when ship two is missing, which makes the uses of two below valid.
    if (!barEmpty(two)) return;
    GameManager& gm = GameManager::Instance();
    two->sunk = true;
    log().info("jfoj");
    ++gm.enemy;
    log().info(std::to_string(gm.enemy));
    push(struck, combat::shipTwoPush(gm.i_CurrentLevel), at);
    hitKit(struck, at);
    two->second();
}

void LevelComplete::push(eng::GameObject& struck, float force, const eng::Vec3& at) {
    // The force points along y but acts at the strike point, so an off-centre hit also turns the
    // body.
    if (auto* rb = struck.getComponent<eng::Rigidbody>()) rb->addForceAtPosition({0.0f, force, 0.0f}, at);
}

void LevelComplete::hitKit(eng::GameObject& struck, const eng::Vec3& at) {
    if (auto* box = struck.getComponent<eng::BoxCollider>()) box->setEnabled(false);
    if (Explosion) world().instantiate(*Explosion, at, eng::Quat(1, 0, 0, 0));
    if (auto* driver = struck.getComponent<eng::AiCarDriver>()) driver->setEnabled(false);
    if (auto* car = struck.getComponent<eng::AiCarController>()) car->setEnabled(false);
}

ENG_COMPONENT(LevelComplete, eng::Behaviour) { c.field("Explosion", &LevelComplete::Explosion); }

}  // namespace game
