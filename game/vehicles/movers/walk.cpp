/*
 * Reads the current level's row once, at start, and lets it decide separately whether lady is
 * shown and whether this object is tweened along its local z. A level without a row changes
 * nothing.
 */
#include "game/vehicles/movers/walk.h"

#include "engine/core/Register.h"
#include "engine/tween/TweenService.h"
#include "game/state/GameManager.h"
#include "game/state/SceneRefs.h"
#include "game/vehicles/movers/MoverTables.h"

namespace game {

void walk::start() {
    const WalkRow* row = walkOf(GameManager::Instance().i_CurrentLevel);
    if (!row) return;
    if (row->ladyOn) setActive(lady, true);
    if (row->walks)
        eng::moveTo(*gameObject(), {{"z", kWalkToZ},
                                    {"islocal", true},
                                    {"speed", kWalkSpeed},
                                    {"easeType", eng::EaseType::linear}});
}

ENG_COMPONENT(walk, eng::Behaviour) { c.field("lady", &walk::lady); }

}  // namespace game
