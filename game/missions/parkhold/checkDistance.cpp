/*
 * Runs one stop of a park-and-hold route from the hold to the hand-over to the next stop. `update`
 * fills the bar, then freezes the player and calls `hide`, which clears the screen and starts the
 * cut-scene through `animation`. The arrival row decides which step is called by name afterwards:
 * `controlhide` restores the controls and goes on to `unhide`, while `wait` closes a last stop.
 * `GameManager::count` is the stage shared by all stops and must not change between arrival and
 * `controlhide`.
 */
#include "game/missions/parkhold/checkDistance.h"

#include "engine/core/Register.h"
#include "game/levelflow/MissionHelpers.h"
#include "game/missions/StageRows.h"
#include "game/missions/StopHelpers.h"
#include "game/missions/parkhold/ParkAndHoldTables.h"
#include "game/state/GameManager.h"

namespace game {

namespace {

const StageRow* arrivalRow() {
    const GameManager& gm = GameManager::Instance();
    return findStageRow(parkhold::kArrivals, gm.i_CurrentLevel, gm.count);
}

}  // namespace

// Overrides whatever value the registered `speed` field held before the start.
void checkDistance::start() { speed = 0.4f; }

void checkDistance::update() {
    if (reached_ || !player) return;
    // A stop without a row for this stage would take the controls for good:
    // it is never reached, and the player keeps driving.
    if (!arrivalRow()) return;
    HoldRule rule = kParkHold;
    rule.rate = speed;
    const HeldBar held{bar, filling, speed};
    // `holdStep` works on a copy of the bar's state, so the result is written back to the members
    // on every frame, before the early return for an unfinished hold.
    HoldView view{barShown_, barWidth_};
    const bool done = holdStep(rule, *player, *gameObject(), held, time().deltaTime(),
                               GameManager::Instance().i_CurrentLevel, increse, view, zDist, y_euler);
    barShown_ = view.barShown;
    barWidth_ = view.width;
    if (!done) return;
    // `update` keeps running during the cut-scene; this latch stops it from freezing the player
    // and calling `hide` a second time.
    reached_ = true;
    setKinematic(player, true);
    hide();
}

void checkDistance::showControls(bool on) {
    const float scale = on ? 1.0f : 0.0f;
    // The control set is read afresh on each call, so `GameManager::i` has to be the same when
    // hiding and when showing, or groups 2 and 3 or group 7 would stay at scale 0.
    const bool buttons = GameManager::Instance().i == 1;  // the steering buttons' control set
    setGroupScale(controls, {0, 1}, scale);
    if (buttons) setGroupScale(controls, {2, 3}, scale);
    else setGroupScale(controls, {7}, scale);
    setActive(controls, {4, 5, 6, 8}, on);
}

void checkDistance::hide() {
    world().destroy(points.at(0));
    setActive(bar, false);
    setActive(map, false);
    showControls(false);
    hudOff(world());
    GameManager::Instance().b_IsTimeEnable = false;
    animation();
}

void checkDistance::animation() {
    const StageRow* row = arrivalRow();
    if (!row) return;
    GameManager& gm = GameManager::Instance();
    StageContext ctx;
    ctx.world = &world();
    // The actors come from `anim`; the gauge array has a single entry, index 0, and any other
    // index gives an empty reference.
    ctx.object = [this](int array, int index) -> eng::Ref<eng::GameObject> {
        if (array == parkhold::actors) return anim[index];
        return index == 0 ? fuelfilling : eng::Ref<eng::GameObject>{};
    };
    ctx.custom = [&gm](const StageStep& step, int) {
        // The win step carries its `Own` value in the `array` field, which is why that field is
        // compared here and not used as an array.
        if (step.array == static_cast<int>(parkhold::Own::win)) gm.gamewin = true;
    };
    runStageSteps(*row, gm.count, ctx);
    const bool last = row->then.kind == static_cast<int>(parkhold::EndStep::wait);
    // The row supplies both the step and the delay. Level 3 at count 1 calls `controlhide` after 5
    // seconds; at count 3 it has set the win flag and calls `wait` after 6.
    invoke(last ? "wait" : "controlhide", row->then.value);
}

void checkDistance::controlhide() {
    GameManager& gm = GameManager::Instance();
    // Looked up before `unhide` raises the count, so it finds the stage that was just played.
    // Level 3 at count 1 hides anim[0] and shows anim[1] again. Without a row the controls still
    // return.
    if (const StageRow* row = findStageRow(parkhold::kStageEnds, gm.i_CurrentLevel, gm.count)) {
        StageContext ctx;
        ctx.world = &world();
        ctx.object = stageArrays({&anim});
        runStageSteps(*row, gm.count, ctx);
    }
    setActive(map, true);
    showControls(true);
    setListenerPaused(world(), false);
    hudOn(world());
    gm.b_IsTimeEnable = true;
    unhide();
}

void checkDistance::unhide() {
    GameManager& gm = GameManager::Instance();
    if (parkhold::logsStage(gm.i_CurrentLevel)) log().infof("{}", gm.count);
    // Level 4 has four stops, so its count goes from 1 up to 4 and stays there. A level outside
    // the table has a last stage of 0, which leaves a count of zero or more unchanged.
    if (gm.count < parkhold::lastStage(gm.i_CurrentLevel)) ++gm.count;
    // The next stop is switched on after the count has moved, because its own `update` looks up
    // its arrival row by that count.
    setActive(points[1], true);
    setKinematic(player, false);
    world().destroy(gameObject());
}

void checkDistance::wait() { stopWait(world()); }
void checkDistance::free() { stopFree(*this, anim[0]); }
void checkDistance::free1() { stopFree1(*this, anim[0]); }
void checkDistance::free2() { stopFree2(*this, anim[0]); }
void checkDistance::complete() { stopComplete(world()); }
void checkDistance::wait1() { stopWait1(world()); }
void checkDistance::wait2() { stopWait1(world()); }
void checkDistance::fuelstop() { stopFuelstop(extrapoints); }

ENG_COMPONENT(checkDistance, eng::Behaviour) {
    c.field("speed", &checkDistance::speed);
    c.field("bar", &checkDistance::bar);
    c.field("filling", &checkDistance::filling);
    c.field("player", &checkDistance::player);
    c.field("map", &checkDistance::map);
    c.field("fuelfilling", &checkDistance::fuelfilling);
    c.field("anim", &checkDistance::anim);
    c.field("points", &checkDistance::points);
    c.field("controls", &checkDistance::controls);
    c.field("extrapoints", &checkDistance::extrapoints);
    c.field("increse", &checkDistance::increse);
    c.field("zDist", &checkDistance::zDist);
    c.field("y_euler", &checkDistance::y_euler);
    c.op("hide", &checkDistance::hide);
    c.op("animation", &checkDistance::animation);
    // The registered names "controlhide" and "wait" are the strings `animation` passes to
    // `invoke`; rename them in both places together.
    c.op("controlhide", &checkDistance::controlhide);
    c.op("unhide", &checkDistance::unhide);
    c.op("wait", &checkDistance::wait);
    c.op("free", &checkDistance::free);
    c.op("free1", &checkDistance::free1);
    c.op("free2", &checkDistance::free2);
    c.op("complete", &checkDistance::complete);
    c.op("wait1", &checkDistance::wait1);
    c.op("wait2", &checkDistance::wait2);
    c.op("fuelstop", &checkDistance::fuelstop);
    c.op("showChart", &checkDistance::showChart);
}

}  // namespace game
