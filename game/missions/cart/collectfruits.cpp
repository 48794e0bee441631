/*
 * Plays the towed cart's stops, with `arrowcount` as the stage that keys both tables. Entering a
 * "Point" trigger freezes vehicle and cart, hides the controls, stops the clock and runs the
 * arrival row; a timed call by name then finishes the stop. After a middle stop `wait1` prepares
 * the next stage and undoes the freeze, while after a last stop `wait` leaves everything held.
 */
#include "game/missions/cart/collectfruits.h"

#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "game/levelflow/MissionHelpers.h"
#include "game/missions/StageRows.h"
#include "game/missions/cart/CartStopTables.h"
#include "game/state/GameManager.h"

namespace game {

namespace {
constexpr float kLeadGroupScale = 1.25f;  // groups 0 and 1 come back larger than the rest
}

StageContext collectfruits::stageContext() {
    StageContext ctx;
    ctx.world = &world();
    ctx.object = stageArrays({&points});
    ctx.stage = &GameManager::Instance().arrowcount;
    return ctx;
}

void collectfruits::onTriggerEnter(eng::Collider& other) {
    if (!other.compareTag("Point")) return;
    GameManager& gm = GameManager::Instance();
    const StageRow* row = findStageRow(cartstops::kCartArrivals, gm.i_CurrentLevel, gm.arrowcount);
    // Leaving before anything is held means that a stop without a row keeps its trigger and the
    // player keeps driving.
    if (!row) return;
    // Held from the arrival to the end step, in silence.
    setListenerPaused(world(), true);
    setKinematic(gameObject(), true);
    setKinematic(cart, true);
    world().destroy(other.gameObject());
    setGroupScale(controls, {0, 1, 2, 3}, 0.0f);
    setActive(controls, {4, 5, 6}, false);
    hudOff(world());
    gm.b_IsTimeEnable = false;
    runStageSteps(*row, gm.arrowcount, stageContext());
    if (static_cast<cartstops::Arrival>(row->then.kind) == cartstops::Arrival::last) {
        gm.gamewin = true;
        invoke("wait", cartstops::kHoldSeconds);
    } else {
        invoke("wait1", cartstops::kHoldSeconds);
    }
}

void collectfruits::wait1() {
    GameManager& gm = GameManager::Instance();
    // `arrowcount` still holds the arrival's stage here, and the row's last step changes it. At
    // level 7, stage 1, p14 goes off, p15 and p16 come on and the stage becomes 2. Without a row
    // the vehicle and controls are still given back.
    if (const StageRow* row = findStageRow(cartstops::kCartStageEnds, gm.i_CurrentLevel, gm.arrowcount))
        runStageSteps(*row, gm.arrowcount, stageContext());
    setKinematic(gameObject(), false);
    setKinematic(cart, false);
    setGroupScale(controls, {0, 1}, kLeadGroupScale);
    setGroupScale(controls, {2, 3}, 1.0f);
    setActive(controls, {4, 5, 6}, true);
    hudOn(world());
    gm.b_IsTimeEnable = true;
    setListenerPaused(world(), false);
}

// Vehicle and cart stay held and the controls hidden: the dialog takes over.
void collectfruits::wait() { levelEndGuard(world()); }

ENG_COMPONENT(collectfruits, eng::Behaviour) {
    c.field("controls", &collectfruits::controls);
    c.field("points", &collectfruits::points);
    c.field("cart", &collectfruits::cart);
    c.op("wait1", &collectfruits::wait1);
    c.op("wait", &collectfruits::wait);
}

}  // namespace game
