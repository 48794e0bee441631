/*
 * Turns the indicator picked by indicate toward the checkpoint whose index equals the number of
 * rings collected.
 */
#include "game/missions/arrows/arrrows.h"

#include "engine/core/Register.h"
#include "game/state/GameManager.h"

namespace game {

namespace {
constexpr int kLastRing = 16;
}

void arrrows::update() {
    const GameManager& gm = GameManager::Instance();
    const int ring = gm.rings_collected;
    if (ring < 0 || ring > kLastRing) return;  // every ring passed: the arrows keep their last heading
    if (gm.indicate != 1 && gm.indicate != 2) return;
    // indicate counts from 1, so 2 picks indicat[1]; with 5 rings collected the target is
    // arrows[5], the sixth checkpoint.
    eng::GameObject* arrow = indicat.at(gm.indicate - 1);
    eng::GameObject* target = arrows.at(ring);
    if (arrow && target) arrow->transform().lookAt(target->transform());
}

ENG_COMPONENT(arrrows, eng::Behaviour) {
    c.field("arrows", &arrrows::arrows);
    c.field("indicat", &arrrows::indicat);
}

}  // namespace game
