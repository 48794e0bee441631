/*
 * Removes and counts struck rollers, and at the winning count takes away the controls, map and
 * HUD, marks the win and adds bonus time. The level end itself follows half a second later through
 * wait.
 */
#include "game/missions/props/roller.h"

#include "engine/core/Register.h"
#include "engine/physics/Collision.h"
#include "game/levelflow/MissionHelpers.h"
#include "game/state/GameManager.h"

namespace game {

namespace {
constexpr int kRollersToWin = 20;
constexpr float kBonusSeconds = 5.0f;
constexpr float kEndDelay = 0.5f;
}  // namespace

void roller::onCollisionEnter(const eng::Collision& collision) {
    eng::GameObject* other = collision.gameObject;
    if (!other || !other->compareTag("roller")) return;
    world().destroy(other);
    // Equality, not a minimum, keeps the win sequence to one run: a 21st roller is still removed
    // and counted.
    if (++i != kRollersToWin) return;
    setGroupScale(controls, {0, 1, 2, 3, 4}, 0.0f);
    setActive(controls, {5, 6}, false);
    setActive(map, false);
    hudOff(world());
    GameManager& gm = GameManager::Instance();
    gm.gamewin = true;
    gm.timer += kBonusSeconds;
    invoke("wait", kEndDelay);
}

void roller::wait() { levelEndGuard(world()); }

ENG_COMPONENT(roller, eng::Behaviour) {
    c.field("i", &roller::i);
    c.field("controls", &roller::controls);
    c.field("map", &roller::map);
    c.op("wait", &roller::wait);
}

}  // namespace game
