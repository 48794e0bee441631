/*
 * Fires bullets and missiles from the counts held in GameManager and steers the last missile. The
 * trigger callbacks set the shared playermissile flag and the target; a launch reads the flag to
 * decide whether to push the missile and schedule its end at once, or leave both to update. From
 * then on update homes the missile while flag and target both hold, or schedules the end of one
 * that never homed.
 */
#include "game/combat/ShootFromMouse.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/CombatHelpers.h"
#include "game/combat/CombatTables.h"
#include "game/state/GameManager.h"

namespace game {

namespace {

void playOn(const eng::Ref<eng::GameObject>& g) {
    if (g)
        if (auto* a = g->getComponent<eng::AudioSource>()) a->play();
}

bool isEnemy(const eng::Collider& c) { return combat::enemyTagIndex(c.gameObject()->tag()) >= 0; }

}  // namespace

void ShootFromMouse::SpawnProjectile() {
    GameManager& gm = GameManager::Instance();
    if (gm.shoot < 1) return;  // the count never goes below 0
    const eng::Quat rotation = weapon ? weapon->transform().localRotation() : eng::Quat(1, 0, 0, 0);
    for (const eng::Ref<eng::Transform>& barrel : {spawnProjectilePosition, spawnProjectilePosition1}) {
        if (!projectile || !barrel) continue;
        eng::GameObject* bullet = world().instantiate(*projectile, barrel->position(), rotation);
        if (!bullet) continue;
        if (auto* rb = bullet->getComponent<eng::Rigidbody>()) rb->addRelativeForce({0.0f, 0.0f, projectileVelocity});
        world().destroy(bullet, projectileLife);
    }
    playOn(toop);
    --gm.shoot;
}

// Counts one round for each barrel: SpawnProjectile takes the first and this takes the second, so
// 5 becomes 3. With 1 left, SpawnProjectile brings it to 0 and the test keeps it from going
// negative.
void ShootFromMouse::shoot() {
    SpawnProjectile();
    GameManager& gm = GameManager::Instance();
    if (gm.shoot > 0) --gm.shoot;
}

void ShootFromMouse::SpawnProjectile1() {
    GameManager& gm = GameManager::Instance();
    if (gm.missile < 1) return;
    // A lock without a live target is no lock: the missile flies unguided.
    if (gm.playermissile && !enemys) gm.playermissile = false;
    const bool locked = gm.playermissile;
    eng::GameObject* missile = nullptr;
    if (projectile1 && spawnProjectilePosition2) {
        const eng::Quat rotation = weapon ? weapon->transform().localRotation() : eng::Quat(1, 0, 0, 0);
        missile = world().instantiate(*projectile1, spawnProjectilePosition2->position(), rotation);
    }
    if (missile) {
        // Must run before proj is overwritten, since endUnhomed works on proj; a replaced missile
        // with no end scheduled would otherwise get none from this class.
        endUnhomed();  // the one it replaces no longer homes
        proj = missile;
        projLaunch_ = time().time();
        projHomed_ = false;
        projEnds_ = false;
        // A locked missile gets neither push nor end here; its motion and its destruction are both
        // left to update.
        if (!locked) {
            if (auto* rb = missile->getComponent<eng::Rigidbody>()) rb->addRelativeForce({0.0f, 0.0f, combat::kMissileForce});
            world().destroy(missile, combat::kMissileLife);
            projEnds_ = true;
        }
    }
    playOn(cam);
    --gm.missile;
}

void ShootFromMouse::endUnhomed() {
    if (!proj || projHomed_ || projEnds_) return;
    projEnds_ = true;
    // The lifetime is counted from the launch: called 2 seconds after it, the missile gets
    // kMissileLife minus 2 more seconds, and never a negative delay.
    world().destroy(proj.get(), std::max(0.0f, projLaunch_ + combat::kMissileLife - time().time()));
}

void ShootFromMouse::update() {
    if (!proj) return;
    GameManager& gm = GameManager::Instance();
    // The flag and the target are tested together because a lost lock clears only the flag and
    // leaves enemys set.
    if (gm.playermissile && enemys) {
        eng::Transform& m = proj->transform();
        const eng::Transform& target = enemys->transform();
        const float dt = time().deltaTime();
        m.lookAt(target.position());
        m.setPosition(eng::moveTowards(m.position(), target.position(), combat::kHomingSpeed * dt));
        m.setRotation(eng::rotateTowards(m.rotation(), target.rotation(), combat::kHomingSpeed * dt));
        // Only the first homing frame schedules the end, so later frames do not ask for another.
        if (!projHomed_) {
            projHomed_ = true;
            world().destroy(proj.get(), combat::kMissileHomingLife);
        }
        return;
    }
    // A locked launch that never got its homing frame counts as unlocked.
    if (!projHomed_ && !projEnds_) {
        if (gm.playermissile && !enemys) gm.playermissile = false;
        endUnhomed();
    }
}

// With several enemies inside, the last one reported is the target. While one stays inside, the
// next call sets the lock again, even after checking or another enemy's exit has cleared it.
void ShootFromMouse::onTriggerStay(eng::Collider& other) {
    if (!isEnemy(other)) return;
    GameManager::Instance().playermissile = true;
    enemys = other.gameObject();
}

void ShootFromMouse::onTriggerExit(eng::Collider& other) {
    if (isEnemy(other)) GameManager::Instance().playermissile = false;
}

void ShootFromMouse::checking() { GameManager::Instance().playermissile = false; }

void ShootFromMouse::shootcount() {
    GameManager& gm = GameManager::Instance();
    // With ok false a count of exactly 1 is left alone, and shootcheck with it; 3 becomes 1, while
    // 2 becomes 0.
    if (gm.shoot == 1 && !ok) return;
    // Two bullets, as far as there are any.
    if (gm.shoot > 0) --gm.shoot;
    log().info(std::to_string(gm.shoot));
    if (gm.shoot > 0) --gm.shoot;
    gm.shootcheck = false;
}

ENG_COMPONENT(ShootFromMouse, eng::Behaviour) {
    c.field("projectile", &ShootFromMouse::projectile);
    c.field("projectile1", &ShootFromMouse::projectile1);
    c.field("weapon", &ShootFromMouse::weapon);
    c.field("spawnProjectilePosition", &ShootFromMouse::spawnProjectilePosition);
    c.field("spawnProjectilePosition1", &ShootFromMouse::spawnProjectilePosition1);
    c.field("spawnProjectilePosition2", &ShootFromMouse::spawnProjectilePosition2);
    c.field("projectileVelocity", &ShootFromMouse::projectileVelocity);
    c.field("projectileLife", &ShootFromMouse::projectileLife);
    c.field("toop", &ShootFromMouse::toop);
    c.field("cam", &ShootFromMouse::cam);
    c.field("ok", &ShootFromMouse::ok);
    c.field("proj", &ShootFromMouse::proj);
    c.field("enemys", &ShootFromMouse::enemys);
    c.op("shoot", &ShootFromMouse::shoot);
    c.op("SpawnProjectile", &ShootFromMouse::SpawnProjectile);
    c.op("SpawnProjectile1", &ShootFromMouse::SpawnProjectile1);
    c.op("checking", &ShootFromMouse::checking);
    c.op("shootcount", &ShootFromMouse::shootcount);
}

}  // namespace game
