/*
 * On each update, looks up the stop for the current level and stage and turns this object toward
 * it.
 */
#include "game/missions/arrows/ArrowLookTarget.h"

#include "engine/core/Register.h"
#include "game/missions/arrows/ArrowTables.h"
#include "game/state/GameManager.h"

namespace game {

void ArrowLookTarget::update() {
    const GameManager& gm = GameManager::Instance();
    // On level 4 with count 2, offset 9 + 2 - 1 gives entry 10.
    const int k = arrows::routeTarget(gm.i_CurrentLevel, gm.count);
    if (k < 0) return;  // no stop to show: the arrow keeps its heading
    if (eng::GameObject* target = levelobj.at(k)) transform()->lookAt(target->transform());
}

ENG_COMPONENT(ArrowLookTarget, eng::Behaviour) { c.field("levelobj", &ArrowLookTarget::levelobj); }

}  // namespace game
