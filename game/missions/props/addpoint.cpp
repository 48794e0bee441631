/*
 * Pays a fixed reward into the stored "Dollars" preference, reading the balance afresh on each
 * paid entry, so that 40 becomes 50.
 */
#include "game/missions/props/addpoint.h"

#include "engine/core/Prefs.h"
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"

namespace game {

namespace {
constexpr int kReward = 10;
}

// Not once only: every entry pays.
void addpoint::onTriggerEnter(eng::Collider& other) {
    if (!other.compareTag("point")) return;
    log().info("hhh");
    eng::Prefs& prefs = world().prefs();
    prefs.setInt("Dollars", prefs.getInt("Dollars") + kReward);
}

ENG_COMPONENT(addpoint, eng::Behaviour) {}

}  // namespace game
