/*
 * Turns trigger contacts into pickups and deliveries and counts them towards the level's goal.
 * Each stay looks the touched object up by level and name, runs the matching row on the level's
 * array set, then compares the count `i` with the goal. `check` links the two halves: a pickup
 * sets it and a delivery clears it. A reached goal either wins the level or, on the forklift
 * levels, runs a fade that swaps the controls in the dark and then switches this object off.
 */
#include "game/missions/delivery/pickitem.h"

#include "engine/core/Register.h"
#include "engine/packages/vehicles/CarSettings.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/levelflow/MissionHelpers.h"
#include "game/missions/delivery/PickupTables.h"
#include "game/state/GameManager.h"

namespace game {

using namespace delivery;

namespace {

// 0.5 a step, 0.1 s before each darkening step and 0.05 s before each lightening one, 0.2 s dark.
constexpr StageFadeSteps kDeliveryFade{0.5f, 0.1f, 0.05f, 0.2f};

const DeliveryGoal* goalOf(int level) {
    // The goal table also serves as the list of levels this component works in: a level without a
    // goal, such as 10, gets null and its contacts are ignored.
    for (const DeliveryGoal& g : kGoals)
        if (g.level == level) return &g;
    return nullptr;
}

template <std::size_t N>
const PickupRow* rowFor(const std::array<PickupRow, N>& rows, int level, std::string_view name) {
    // Both level and name must match, and the name comparison is case-sensitive: "Pd1" belongs to
    // level 7 and "PD1" to level 14. The result points into a constant table, so it stays valid.
    for (const PickupRow& r : rows)
        if (r.row.level == level && r.name == name) return &r;
    return nullptr;
}

}  // namespace

void pickitem::onTriggerStay(eng::Collider& other) {
    const int level = GameManager::Instance().i_CurrentLevel;
    if (!goalOf(level)) return;
    pickAndDrop(*other.gameObject(), level);
    endCheck(level);
}

void pickitem::pickAndDrop(const eng::GameObject& other, int level) {
    const bool second = secondSet(level);
    StageContext ctx;
    ctx.world = &world();
    // Translates a row's array name into this level's list. For "PP2" in level 14 the row hides
    // obj11[6], shows the carried obj12[5] and opens the zone stops1[9].
    ctx.object = [this, second](int array, int index) -> eng::Ref<eng::GameObject> {
        switch (array) {
            case delivery::item: return (second ? obj11 : obj)[index];
            case delivery::carried: return (second ? obj12 : obj1)[index];
            case delivery::zone: return (second ? stops1 : stops)[index];
            case delivery::delivered: return (second ? activ1 : activ)[index];
            default: return {};
        }
    };
    // One item at a time: while `check` is set, further "Collect" objects are ignored until a
    // delivery clears it.
    if (!check && other.compareTag("Collect"))
        if (const PickupRow* r = rowFor(kPickups, level, other.name())) {
            // These rows apply to any stage and contain no stage change, so 0 serves as the stage
            // and `ctx.stage` is left unset.
            runStageSteps(r->row, 0, ctx);
            check = true;
        }
    // Counted whether or not anything is carried: the scene keeps a zone off until its item is taken.
    if (other.compareTag("Drop"))
        if (const PickupRow* r = rowFor(kDrops, level, other.name())) {
            ++i;
            runStageSteps(r->row, 0, ctx);
            check = false;
        }
}

// Runs on every stay, so a reached goal repeats its steps; the dialog itself shows once.
void pickitem::endCheck(int level) {
    const DeliveryGoal* goal = goalOf(level);
    if (!goal || i != goal->deliveries) return;
    GameManager& gm = GameManager::Instance();
    if (goal->forklift) {
        // A fade held back by a pause, game over or time-out is not lost: `i` still equals the
        // goal, so a later stay tries again.
        if (!gm.gameover && !gm.timeover && !gm.pause) fade();
        return;
    }
    gm.gamewin = true;
    gm.timer += 5.0f;
    setActive(controls[4], false);
    wait();
}

void pickitem::wait() {
    hudOff(world());
    levelEndGuard(world());
}

void pickitem::fade() {
    const int level = GameManager::Instance().i_CurrentLevel;
    // Repeats the forklift flags of `kGoals`; a new forklift level must be added here and in
    // `lifterun` as well, or its fade would change nothing.
    const bool forklift = level == 4 || level == 13;
    StageFadeHooks hooks;
    hooks.eachDarkStep = [this] { setListenerPaused(world(), true); };
    hooks.atDark = [this, forklift] {
        // Set `GameManager::i` before calling `lifterun`, which reads it to choose between
        // controls[5] and controls[12].
        if (!forklift) return;
        world().service<eng::CarSettings>().steerWithWheel = false;
        GameManager::Instance().i = 1;
        lifterun();
    };
    hooks.afterEnd = [this, forklift] {
        if (!forklift) return;
        if (eng::GameObject* pause = world().find("PauseBtn"))
            if (auto* r = pause->getComponent<eng::MeshRenderer>()) r->setEnabled(true);
        setPauseButtonEnabled(world(), true);
        // The pickup phase ends here.
        gameObject()->setActive(false);
        setListenerPaused(world(), false);
    };
    startRoutine(stageFade(fadeImg, tranparancy, tranparancy1, kDeliveryFade, std::move(hooks)));
}

void pickitem::lifterun() {
    setGroupScale(controls, {0, 1}, 1.25f);
    setGroupScale(controls, {2, 3}, 1.5f);
    setActive(controls[4], false);
    // Coming from the fade `i` is 1, so controls[5] is shown; a call by name with another value
    // shows controls[12].
    setActive(controls[GameManager::Instance().i == 1 ? 5 : 12], true);
    setActive(controls, {6, 7, 8, 9, 13}, true);
    const int level = GameManager::Instance().i_CurrentLevel;
    if (level == 4) {
        setActive(controls[10], true);
        // Indices 5 to 7 of both zone lists appear in no pickup or drop row, so the forklift phase
        // can switch them without touching a delivery zone.
        setActive(stops[5], false);
        setActive(stops, {6, 7}, true);
    } else if (level == 13) {
        setActive(controls[11], true);
        setActive(stops1[5], false);
        setActive(stops1, {6, 7}, true);
    }
}

ENG_COMPONENT(pickitem, eng::Behaviour) {
    c.field("obj", &pickitem::obj);
    c.field("obj1", &pickitem::obj1);
    c.field("stops", &pickitem::stops);
    c.field("activ", &pickitem::activ);
    c.field("obj11", &pickitem::obj11);
    c.field("obj12", &pickitem::obj12);
    c.field("stops1", &pickitem::stops1);
    c.field("activ1", &pickitem::activ1);
    c.field("controls", &pickitem::controls);
    c.field("check", &pickitem::check);
    c.field("i", &pickitem::i);
    c.field("fadeImg", &pickitem::fadeImg);
    c.field("tranparancy", &pickitem::tranparancy);
    c.field("tranparancy1", &pickitem::tranparancy1);
    c.op("wait", &pickitem::wait);
    c.op("lifterun", &pickitem::lifterun);
}

}  // namespace game
