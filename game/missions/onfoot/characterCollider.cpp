#include "game/missions/onfoot/characterCollider.h"

#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "game/levelflow/GameController.h"
#include "game/levelflow/MissionHelpers.h"
#include "game/missions/onfoot/OnFootTables.h"
#include "game/state/GameManager.h"

namespace game {

void characterCollider::onTriggerEnter(eng::Collider& other) {
    GameManager& gm = GameManager::Instance();
    gm.b_IsDialogOpened = false;  // on every entry, whatever the trigger
    if (!other.compareTag("MissionCollider")) return;
    const auto row = missionSpot(other.gameObject()->name(), gm.i_CurrentLevel);
    if (!row) return;
    if (GameController* gc = gamePlayController(world())) {
        if (row->call == SpotCall::showAnimation) gc->ShowAnimation();
        else gc->ShowLevelCompleteDialog();
    }
    // The root goes off only once the controller has taken over.
    setActive(GameManager::Instance().*(row->root), false);
}

ENG_COMPONENT(characterCollider, eng::Behaviour) {}

}  // namespace game
