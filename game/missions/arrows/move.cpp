#include "game/missions/arrows/move.h"

#include "engine/core/Register.h"
#include "engine/tween/TweenService.h"
#include "game/levelflow/LevelTables.h"
#include "game/missions/arrows/ArrowTables.h"
#include "game/state/GameManager.h"

namespace game {

void move::update() {
    const arrows::SwingRow* row = byLevel(arrows::kSwings, GameManager::Instance().i_CurrentLevel);
    if (!row) return;
    eng::GameObject* arrow = world().find(row->arrow);
    if (!arrow) return;
    // Asked for every frame: the same table leaves the running swing alone, so it starts once.
    eng::moveTo(*arrow, {{"z", row->z},
                         {"time", 1},
                         {"isLocal", true},
                         {"loopType", eng::LoopType::pingPong},
                         {"easeType", eng::EaseType::linear}});
}

ENG_COMPONENT(move, eng::Behaviour) {}

}  // namespace game
