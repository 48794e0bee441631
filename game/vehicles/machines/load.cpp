#include "game/vehicles/machines/load.h"

#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "game/state/GameManager.h"
#include "game/state/SceneRefs.h"
#include "game/vehicles/machines/MachineSteps.h"

namespace game {

void load::awake() {
    check = false;
    check1 = false;
    check2 = false;
}

void load::onTriggerStay(eng::Collider& other) {
    const GameManager& gm = GameManager::Instance();
    // Tested one after another, as a stage that fires clears both flags for the rest.
    if ((other.compareTag("up") && gm.down) || (gm.up && !check)) {
        setActive(loads[0], false);
        setActive(loads[1], true);
        check = true;
        Unhide();
    }
    if ((other.compareTag("down") && gm.down) || (gm.up && !check1)) {
        setActive(loads[1], false);
        setActive(loads[2], true);
        check1 = true;
        Unhide();
    }
    if ((other.compareTag("up1") && gm.down) || (gm.up && !check2)) {
        setActive(loads[3], false);
        setActive(loads[1], true);
        check2 = true;
        Unhide();
    }
}

void load::Unhide() {
    // By name, so a vehicle without truck stages still gets its fork and flags back.
    gameObject()->sendMessage("unhide1");
    if (up1) forkTo(*up1, kForkLowered);
    GameManager& gm = GameManager::Instance();
    gm.up = false;
    gm.down = false;
}

ENG_COMPONENT(load, eng::Behaviour) {
    c.field("loads", &load::loads);
    c.field("up1", &load::up1);
    c.field("check", &load::check);
    c.field("check1", &load::check1);
    c.field("check2", &load::check2);
    c.op("Unhide", &load::Unhide);
}

}  // namespace game
