/*
 * Copies the bullet count to the display every frame and reports a failed level when an armed
 * counter falls to 0 or below.
 */
#include "game/combat/remainshoot.h"

#include <fmt/format.h>

#include "engine/core/Register.h"
#include "engine/ui/sprites/TextMesh.h"
#include "game/combat/CombatTables.h"
#include "game/levelflow/MissionHelpers.h"
#include "game/state/GameManager.h"

namespace game {

void remainshoot::update() {
    const int left = GameManager::Instance().shoot;
    // The sign is written apart because it would count towards the width: -5 shows as "-05", where
    // a plain two-digit format gives "-5".
    if (shoot) shoot->text = left < 0 ? fmt::format("-{:02d}", -left) : fmt::format("{:02d}", left);
    if (left > 0) {
        armed_ = true;
        if (shoot) shoot->color = left > combat::kRedAmmo ? eng::Color::white() : eng::Color::red();
        return;
    }
    // Once per emptying, and not before the first bullets: a level starts at 0.
    if (!armed_) return;
    armed_ = false;
    levelFailGuard(world(), FailGuard::plain);
}

ENG_COMPONENT(remainshoot, eng::Behaviour) { c.field("shoot", &remainshoot::shoot); }

}  // namespace game
