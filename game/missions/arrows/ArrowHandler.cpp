#include "game/missions/arrows/ArrowHandler.h"

#include "engine/core/Register.h"
#include "game/missions/arrows/ArrowTables.h"
#include "game/state/GameManager.h"

namespace game {

void ArrowHandler::update() {
    const GameManager& gm = GameManager::Instance();
    if (gm.i_GameMode != 1 || !arrow || !arrow->activeInHierarchy()) return;
    log().info("999");
    if (!gm.b_IsTimeEnable) return;
    log().info("888");
    const arrows::PointerRow* row = arrows::pointerRow(gm.i_CurrentLevel, gm.i);
    if (!row) return;
    if (row->line) log().info(row->line);
    // Either name may find nothing this frame (a level root already off): try again next frame.
    eng::GameObject* pointer = world().find(row->pointer);
    eng::GameObject* target = world().find(row->target);
    if (pointer && target) pointer->transform().lookAt(target->transform());
}

ENG_COMPONENT(ArrowHandler, eng::Behaviour) { c.field("arrow", &ArrowHandler::arrow); }

}  // namespace game
