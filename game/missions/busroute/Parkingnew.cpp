/*
 * Runs the bus's side of a stop. While the bus is in a parking trigger update fills a bar; a full
 * bar, or contact with a traffic car, freezes the bus and leads to controlsoff. From there control
 * passes through Animations, the fade, fullDark and controlson to endingpart, with one table
 * lookup each in Animations, fullDark and endingpart by the shared level and count. first stays
 * set for that stretch and blocks a second stop until endingpart clears it and releases the bus.
 * Levels 6 and 10 leave this path to hand over to another vehicle.
 */
#include "game/missions/busroute/Parkingnew.h"

#include <utility>

#include "engine/core/Register.h"
#include "engine/core/World.h"
#include "engine/packages/hud/Minimap.h"
#include "engine/packages/path/PathMover.h"
#include "engine/packages/vehicles/CarCamera.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TweenService.h"
#include "game/levelflow/MissionHelpers.h"
#include "game/missions/StopHelpers.h"
#include "game/missions/busroute/BusRouteTables.h"
#include "game/state/GameManager.h"

namespace game {

namespace {

void pauseTweensOf(const eng::RefList<eng::GameObject>& list, int from, int to) {
    // Both ends are included, so 0 and 3 cover four entries; empty ones are skipped.
    for (int k = from; k <= to; ++k)
        if (eng::GameObject* g = list.at(k)) eng::pauseTweens(*g);
}

}  // namespace

void Parkingnew::start() {
    parking = false;
    first = false;
}

StageContext Parkingnew::stageContext() {
    StageContext ctx;
    ctx.world = &world();
    // The callbacks capture this and look the arrays up when a step runs, so obj is whatever stop
    // or car was stored last.
    ctx.object = [this](int array, int index) -> eng::Ref<eng::GameObject> {
        switch (array) {
            case busroute::passanger: return passanger[index];
            case busroute::drops: return drops[index];
            case busroute::cam: return cam[index];
            case busroute::stops: return stops[index];
            case busroute::control: return control[index];
            // obj is a single object, not a list, so only index 0 names it.
            case busroute::obj: return index == 0 ? obj : eng::Ref<eng::GameObject>{};
            default: return {};
        }
    };
    // Points at the live counter, so a setStage step changes the count that the next lookup reads.
    ctx.stage = &GameManager::Instance().count;
    ctx.custom = [this](const StageStep& step, int) {
        switch (static_cast<busroute::Own>(step.array)) {
            case busroute::Own::newstory: invoke("newstory", 5.0f); break;
            case busroute::Own::minimapTarget:
                if (eng::GameObject* map = control.at(7))
                    if (auto* m = map->getComponent<eng::Minimap>()) m->target = drops[step.index];
                break;
        }
    };
    return ctx;
}

// ---- Reaching a stop ----

void Parkingnew::update() {
    if (!parking) return;
    GameManager& gm = GameManager::Instance();
    const HeldBar held{bar, fillingbar, speed};
    const bool full = fillHeldBar(world(), held, gm.parkingbar, time().deltaTime());
    // A full bar counts once: while first is set, the stop already being served cannot start
    // again.
    if (!full || first) return;
    if (obj) world().destroy(obj.get());
    // Frozen before the cut-scene so that physics cannot move the bus; endingpart undoes it.
    setKinematic(gameObject(), true);
    parking = false;
    first = true;
    takeHeldBar(held, gm.parkingbar);
    controlsoff();
}

void Parkingnew::onTriggerStay(eng::Collider& other) {
    if (other.compareTag("Parking")) {
        parking = true;
        obj = other.gameObject();
        return;
    }
    // Contact with a traffic car serves the stage without any bar, but not while a stop is already
    // being served.
    if (!other.compareTag("Enemy") || first) return;
    // A traffic car: it stops where it is (never resumed) and so do the tweens of its side.
    first = true;
    setKinematic(gameObject(), true);
    eng::GameObject* car = other.gameObject()->parent();
    if (car)
        if (auto* m = car->getComponent<eng::PathMover>()) m->pause(0.0f);
    // Stored so that a destroy(obj) step, as in the level 10 dark rows, removes the whole car and
    // not just the collider's object.
    obj = car;
    const std::string& name = other.gameObject()->name();
    if (name == "Car2") pauseTweensOf(drops, 0, 3);
    else if (name == "Car1") pauseTweensOf(drops, 4, 7);
    // The bus is frozen at once, but the controls and HUD go a second later.
    invoke("controlsoff", 1.0f);
}

void Parkingnew::onTriggerExit(eng::Collider& other) {
    if (!other.compareTag("Parking")) return;
    dropHeldBar(world(), HeldBar{bar, fillingbar, speed}, GameManager::Instance().parkingbar);
    // Stops update from filling the bar until the bus is inside a parking trigger again.
    parking = false;
}

// ---- The stop and its cut-scene ----

void Parkingnew::controlsoff() {
    GameManager& gm = GameManager::Instance();
    setListenerPaused(world(), true);
    setGroupScale(control, {0, 1, 2, 3, 4}, 0.0f);
    setActive(control[10], false);
    setGroupScale(control, {5, 6}, 0.0f);
    setActive(control[7], false);
    hudOff(world());
    // Stays false through the cut-scene, until controlson or controlson1 sets it again.
    gm.b_IsTimeEnable = false;
    if (gm.i_CurrentLevel == 1) {
        // A single stop and no cut-scene.
        gm.gamewin = true;
        invoke("wait", 1.0f);
        return;
    }
    Animations();
}

void Parkingnew::Animations() {
    GameManager& gm = GameManager::Instance();
    const StageRow* row = findStageRow(busroute::kBusCutScenes, gm.i_CurrentLevel, gm.count);
    if (!row) return;  // the bus stays halted
    // The steps come before the ending, since fadeNow starts the fade within this same call.
    runStageSteps(*row, gm.count, stageContext());
    switch (static_cast<busroute::CutThen>(row->then.kind)) {
        case busroute::CutThen::fade: invoke("startfading", row->then.value); break;
        case busroute::CutThen::winWait:
            gm.gamewin = true;
            invoke("wait", row->then.value);
            break;
        case busroute::CutThen::fadeNow: fadeOut(); break;
    }
}

// ---- Stage fade ----

void Parkingnew::startfading() { fadeOut(); }

void Parkingnew::fadeOut() {
    StageFadeHooks hooks;
    // This hook is where the stage moves on; without it the screen would darken and clear with the
    // controls still off.
    hooks.atDark = [this] { fullDark(); };
    hooks.afterEnd = [this] { fadeInEnded(); };
    startRoutine(stageFade(fadeImg, tranparancy, tranparancy1, StageFadeSteps{}, std::move(hooks)));
}

// The second half of the fade alone: fullDark is not called, so no dark row runs, but fadeInEnded
// still does.
void Parkingnew::fadeIn() {
    StageFadeHooks hooks;
    hooks.afterEnd = [this] { fadeInEnded(); };
    startRoutine(stageFadeIn(fadeImg, tranparancy, tranparancy1, StageFadeSteps{}, std::move(hooks)));
}

void Parkingnew::fullDark() {
    GameManager& gm = GameManager::Instance();
    const StageRow* row = findStageRow(busroute::kBusFullDark, gm.i_CurrentLevel, gm.count);
    if (!row) return;  // only the fade-in
    // Runs before the follow-up, because controlson can change count through endingpart, and the
    // steps belong to the stage just served.
    runStageSteps(*row, gm.count, stageContext());
    switch (static_cast<busroute::DarkThen>(row->then.kind)) {
        case busroute::DarkThen::none: break;
        case busroute::DarkThen::controlson: controlson(); break;
        case busroute::DarkThen::controlson1: controlson1(); break;
        case busroute::DarkThen::Busanimations: Busanimations(); break;
        case busroute::DarkThen::controlsonAfter: invoke("controlson", row->then.value); break;
        case busroute::DarkThen::winWait:
            gm.gamewin = true;
            invoke("wait", row->then.value);
            break;
    }
}

void Parkingnew::fadeInEnded() {
    GameManager& gm = GameManager::Instance();
    // count 3 was set at full dark by controlson1; the second call needs 4 to finish the
    // hand-over.
    if (gm.i_CurrentLevel == 6 && gm.count == 3) {
        gm.count = 4;
        controlson1();
    } else if (gm.i_CurrentLevel == 10 && gm.count == 4) {
        world().destroy(gameObject());  // the old vehicle
    }
}

// ---- Controls back and the next stop ----

void Parkingnew::controlson() {
    GameManager& gm = GameManager::Instance();
    setListenerPaused(world(), false);
    setGroupScale(control, {0, 1}, 1.0f);
    setActive(control, {7, 10}, true);
    setGroupScale(control, {5, 6}, 1.0f);
    // gm.i picks the steering controls to bring back: 2 shows control[4], 1 scales control[2] and
    // control[3] up, and other values bring back neither.
    if (gm.i == 2) showGroup(control[4]);
    else if (gm.i == 1) setGroupScale(control, {2, 3}, 1.0f);
    hudOn(world());
    gm.b_IsTimeEnable = true;
    // Runs while count is still the served stage, which is the key of the next-stop row.
    endingpart();
}

void Parkingnew::endingpart() {
    // Cleared even when no row matches, so that a later stop can be served.
    first = false;
    GameManager& gm = GameManager::Instance();
    if (const StageRow* row = findStageRow(busroute::kBusNextStops, gm.i_CurrentLevel, gm.count))
        runStageSteps(*row, gm.count, stageContext());
    // Released last, after the next stop has been set up.
    setKinematic(gameObject(), false);
}

void Parkingnew::controlson1() {
    GameManager& gm = GameManager::Instance();
    // First call, at full dark: only the counter moves, and the rest waits for the end of the
    // fade-in.
    if (gm.count == 2) {
        gm.count = 3;
        return;
    }
    if (gm.count != 4) return;
    // The bus on the spline paths takes the route on from stop 5; this bus stays frozen and goes.
    setListenerPaused(world(), false);
    gm.count = 5;
    gm.carsno = 2;
    hudOn(world());
    gm.b_IsTimeEnable = true;
    showGroup(control[11]);
    setActive(control[14], true);
    setActive(control[12], false);
    // Comes last because it switches off the object this script sits on.
    gameObject()->setActive(false);
}

void Parkingnew::Busanimations() {
    GameManager& gm = GameManager::Instance();
    setActive(drops[8], true);
    // Makes the second fade look up the rows of stage 3 instead of repeating stage 2.
    gm.count = 3;
    gm.carsno = 1;
    if (eng::GameObject* camera = drops.at(10)) {
        if (auto* follow = camera->getComponent<eng::CarCamera>()) follow->target = drops[9];
        camera->transform().setLocalPosition({411.0f, 2.2f, -553.7f});
        // Kept off until the next-stop row of stage 3 switches drops 9 to 10 on at the second full
        // dark.
        camera->setActive(false);
    }
    invoke("startfading", 4.0f);
}

void Parkingnew::newstory() {
    // The index of the story group depends on the level: up to 4 it is drops[6], 5 to 8 drops[3],
    // 9 to 16 drops[2]. Level 13 thus hides drops[2].
    const int level = GameManager::Instance().i_CurrentLevel;
    if (level <= 4) hideGroup(drops[6]);
    else if (level <= 8) hideGroup(drops[3]);
    else if (level <= 16) hideGroup(drops[2]);
}

void Parkingnew::wait() { levelEndGuard(world(), WinGuard::standard); }

ENG_COMPONENT(Parkingnew, eng::Behaviour) {
    c.field("tranparancy", &Parkingnew::tranparancy);
    c.field("tranparancy1", &Parkingnew::tranparancy1);
    c.field("fadeImg", &Parkingnew::fadeImg);
    c.field("fillingbar", &Parkingnew::fillingbar);
    c.field("bar", &Parkingnew::bar);
    c.field("control", &Parkingnew::control);
    c.field("passanger", &Parkingnew::passanger);
    c.field("drops", &Parkingnew::drops);
    c.field("cam", &Parkingnew::cam);
    c.field("stops", &Parkingnew::stops);
    c.field("parking", &Parkingnew::parking);
    c.field("first", &Parkingnew::first);
    c.field("obj", &Parkingnew::obj);
    c.field("speed", &Parkingnew::speed);
    // Every name this file passes to invoke is registered in this list, so renaming a method means
    // changing its string in both places.
    c.op("controlsoff", &Parkingnew::controlsoff);
    c.op("Animations", &Parkingnew::Animations);
    c.op("startfading", &Parkingnew::startfading);
    c.op("fadeOut", &Parkingnew::fadeOut);
    c.op("fadeIn", &Parkingnew::fadeIn);
    c.op("controlson", &Parkingnew::controlson);
    c.op("endingpart", &Parkingnew::endingpart);
    c.op("controlson1", &Parkingnew::controlson1);
    c.op("Busanimations", &Parkingnew::Busanimations);
    c.op("newstory", &Parkingnew::newstory);
    c.op("wait", &Parkingnew::wait);
}

}  // namespace game
