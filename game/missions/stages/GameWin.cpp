/*
 * Runs the truck levels from tables. A trigger entry picks a row of kStages, runs its steps
 * through a StageContext and passes the row's follow-up to carryOut; steps reach scene objects
 * through the context's lookup or return to doStep as custom codes. A fade leads on to stageSwitch
 * and chooseReplacement, while animation, unhide1 and lifterun look up further rows. The current
 * level and stage count in the GameManager select those rows, so both must be right before a call.
 */
#include "game/missions/stages/GameWin.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Register.h"
#include "engine/packages/hud/Minimap.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "game/levelflow/MissionHelpers.h"
#include "game/missions/stages/TruckStageTables.h"
#include "game/state/GameManager.h"

namespace game {

using namespace truck;

namespace {

// 0.5 a step, 0.05 s before each step either way, 0.2 s dark.
constexpr StageFadeSteps kTruckFade{0.5f, 0.05f, 0.05f, 0.2f};

// Only the renderer changes; the object stays active and its other components are left alone.
void setRenderer(eng::World& world, std::string_view name, bool on) {
    if (eng::GameObject* g = world.find(name))
        if (auto* r = g->getComponent<eng::MeshRenderer>()) r->setEnabled(on);
}

void playSound(const eng::Ref<eng::GameObject>& g, bool play) {
    if (!g) return;
    if (auto* s = g->getComponent<eng::AudioSource>()) play ? s->play() : s->stop();
}

}  // namespace

// Clears the flags that keep runStage from repeating a row.
void GameWin::awake() {
    check = false;
    check1 = false;
    check2 = false;
    check3 = false;
    check4 = false;
}

// The reference lets runStage both test and set a flag by its table code. A code without its own
// case, fNone included, lands on check, so fNone must be ruled out before writing.
bool& GameWin::flag(int which) {
    switch (which) {
        case fCheck1: return check1;
        case fCheck2: return check2;
        case fCheck3: return check3;
        case fCheck4: return check4;
        default: return check;
    }
}

void GameWin::onTriggerEnter(eng::Collider& other) {
    // Comes before the tag test, so entering an unrelated trigger clears this flag too.
    GameManager::Instance().b_IsDialogOpened = false;
    if (!other.compareTag("MissionCollider")) return;
    runStage(other.gameObject()->name());
}

// The context points at the live stage counter and its lambdas capture this, so it must not
// outlive the component.
StageContext GameWin::context() {
    StageContext ctx;
    ctx.world = &world();
    ctx.stage = &GameManager::Instance().count;
    // The list codes use index, the single references ignore it, and an unknown code gives an
    // empty reference.
    ctx.object = [this](int array, int index) -> eng::Ref<eng::GameObject> {
        switch (array) {
            case truck::controls: return controls[index];
            case truck::stops: return stops[index];
            case truck::chart: return chart[index];
            case truck::camers: return camers[index];
            case truck::anima: return anima[index];
            case truck::map: return map;
            case truck::man: return man;
            case truck::carcamer: return carcamer;
            case truck::liftcontrol: return liftcontrol;
            default: return {};
        }
    };
    ctx.custom = [this](const StageStep& s, int) { doStep(s.array, s.index, s.value); };
    return ctx;
}

// The first row that passes the tests wins and ends the search, so the order of kStages matters.
// An empty trigger accepts whatever name comes in, so such a row must stand after the more
// specific rows of its level. Returns false when no row fits.
bool GameWin::runStage(std::string_view triggerName) {
    GameManager& gm = GameManager::Instance();
    for (const TruckStage& s : kStages) {
        if (s.row.level != gm.i_CurrentLevel) continue;
        if (!s.trigger.empty() && s.trigger != triggerName) continue;
        if (s.testsFlag && flag(s.flag)) continue;
        // Set before the steps run, so a repeated entry already finds it set, even while the
        // follow-up is pending.
        if (s.flag != fNone) flag(s.flag) = true;
        runStageSteps(s.row, gm.count, context());
        carryOut(s.row.then);
        return true;
    }
    return false;
}

// The value is a delay in seconds for the two delayed kinds; the others ignore it.
void GameWin::carryOut(const StageThen& t) {
    switch (static_cast<Then>(t.kind)) {
        case Then::none: break;
        case Then::guardedFade: guardedFade(); break;
        case Then::fade: fade(); break;
        case Then::waitAfter: invoke("wait", t.value); break;
        case Then::waitNow: wait(); break;
        case Then::unhide1After: invoke("unhide1", t.value); break;
    }
}

// What index and value mean depends on the code: bonus adds value to the countdown, controlSet
// cuts it to a whole number, and removeIcons takes index as a place in chart.
void GameWin::doStep(int code, int index, float value) {
    GameManager& gm = GameManager::Instance();
    eng::Transform& self = gameObject()->transform();
    switch (static_cast<Do>(code)) {
        case Do::stopVehicle: stopVehicle(); break;
        case Do::hide: hide(); break;
        case Do::win: gm.gamewin = true; break;
        case Do::bonus: gm.timer += value; break;
        case Do::removeIcons:
            if (eng::GameObject* g = chart.at(index))
                for (eng::MinimapIcon* icon : g->getComponents<eng::MinimapIcon>()) world().destroy(icon);
            break;
        case Do::truckFrozen:
            // The truck is scene data of levels 6 to 8; a scene without it has nothing to freeze.
            if (eng::GameObject* truck = world().find("Model_Truck")) setKinematic(truck, true);
            break;
        case Do::fadeReset: fadeReset(); break;
        case Do::level7Off: setActive(gm.go_Level7, false); break;
        case Do::pauseBtnOff:
            setRenderer(world(), "PauseBtn", false);
            setPauseButtonEnabled(world(), false);
            break;
        case Do::finishLine: finishLine(); break;
        case Do::lifterun: lifterun(); break;
        case Do::controlSet: gm.i = static_cast<int>(value); break;
        case Do::hudOn: hudOn(world()); break;
        case Do::timerBgOn:
            setRenderer(world(), "TimerText", true);
            setRenderer(world(), "TimerBg", true);
            break;
        // Here index picks the pose, not the object, which is chart entry 0; it must lie within
        // kChartPoses.
        case Do::chartPose:
            if (eng::GameObject* g = chart.at(0)) {
                const ChartPose& p = kChartPoses[static_cast<std::size_t>(index)];
                g->transform().setLocalPosition({p.x, p.y, p.z});
                g->transform().setLocalEulerAngles({p.ex, p.ey, p.ez});
            }
            break;
        case Do::lowered: {
            const eng::Vec3 at = self.position();
            self.setLocalPosition({at.x, -4.24f, at.z});
            break;
        }
        case Do::released: setKinematic(gameObject(), false); break;
        case Do::lifted: {
            const eng::Vec3 at = self.position();
            self.setLocalPosition({at.x, at.y + 50.0f, at.z});
            break;
        }
    }
}

void GameWin::stopVehicle() { setKinematic(gameObject(), true); }

// These are the two levels that fade hands to stageFade.
void GameWin::fadeReset() {
    tranparancy = 0.0f;
    tranparancy1 = 1.0f;
}

void GameWin::timerSound(bool play) { playSound(timer, play); }

// Unlike the other stops, the countdown keeps running.
void GameWin::hide() {
    // Scaled to zero, not deactivated, so unhide1 can bring groups 0 to 3 back by scale alone.
    setGroupScale(controls, {0, 1, 2, 3, 4}, 0.0f);
    setActive(anima[0], false);
    setActive(controls, {5, 6}, false);
    setActive(carcamer, false);
    setActive(map, false);
    hudOff(world());
}

void GameWin::wait() { levelEndGuard(world()); }

// fade's last hook calls this at stage 2, which puts the level end one second later.
void GameWin::ok() { invoke("wait", 1.0f); }

void GameWin::wait2() {
    stopVehicle();
    timerSound(false);
    setActive(map, false);
    hudOff(world());
}

// Stages the win: the controls go, the camera rises by 3 and the body spins about z for a second.
// The win flag is set at once, but the level end is not requested here.
void GameWin::finishLine() {
    hide();
    setActive(stops[0], true);
    playSound(stops[0], true);
    GameManager& gm = GameManager::Instance();
    gm.gamewin = true;
    gm.timer += 6.0f;
    if (carcamer) {
        eng::Transform& cam = carcamer->transform();
        eng::Vec3 p = cam.localPosition();
        p.y += 3.0f;
        cam.setLocalPosition(p);
    }
    if (auto* body = gameObject()->getComponent<eng::Rigidbody>()) body->setAngularVelocity({0.0f, 0.0f, 2.0f});
    // wait2 freezes the body again, which ends the spin.
    invoke("wait2", 1.0f);
}

// The flags are tested once, before the start; this method does not look again while the fade
// runs.
void GameWin::guardedFade() {
    const GameManager& gm = GameManager::Instance();
    if (gm.gameover || gm.timeover || gm.pause) return;
    fade();
}

// The hooks capture this, so the component has to stay alive until the routine has finished with
// them.
void GameWin::fade() {
    StageFadeHooks hooks;
    hooks.eachDarkStep = [this] { setListenerPaused(world(), true); };
    hooks.atDark = [this] { stageSwitch(); };
    hooks.firstEnd = [this] { chooseReplacement(); };
    hooks.afterEnd = [this] {
        // The count is read when the hook runs, not when the fade starts, so a stage raised from 1
        // to 2 in between does lead to ok.
        if (GameManager::Instance().count == 2) ok();
    };
    startRoutine(stageFade(fadeImg, tranparancy, tranparancy1, kTruckFade, std::move(hooks)));
}

void GameWin::stageSwitch() {
    const GameManager& gm = GameManager::Instance();
    if (const StageRow* r = findStageRow(kFullDark, gm.i_CurrentLevel, gm.count))
        runStageSteps(*r, gm.count, context());
}

// The first row for the level decides alone: a failed condition returns at once and does not try a
// later row.
void GameWin::chooseReplacement() {
    const GameManager& gm = GameManager::Instance();
    for (const Replacement& r : kReplacements) {
        if (r.level != gm.i_CurrentLevel) continue;
        if (r.onlyWhileCheck && !check) return;
        if (r.onlyAtCount1 && gm.count != 1) return;
        // Happens before the lookup, so check is spent even if no replacement is found.
        if (r.clearsCheck) check = false;
        // Without the replacement in the scene the vehicle stays, rather than leaving the player with none.
        eng::GameObject* replacement = chart.at(r.index);
        if (!replacement) return;
        replacement->setActive(true);
        gameObject()->setActive(false);
        // Lifts the pause that fade put on the listener; the early returns above leave it in
        // place.
        setListenerPaused(world(), false);
        return;
    }
}

// Serves as a table step and as a registered operation. A kLifterun row must not hold the lifterun
// step, or with an unchanged count it would call itself again.
void GameWin::lifterun() {
    const GameManager& gm = GameManager::Instance();
    if (const StageRow* r = findStageRow(kLifterun, gm.i_CurrentLevel, gm.count)) runStageSteps(*r, gm.count, context());
}

void GameWin::hide1() {
    GameManager& gm = GameManager::Instance();
    gm.i = 2;
    setGroupScale(controls, {0, 1, 2, 3}, 0.0f);
    // The first pose for the current stage is used, with pitch and roll zeroed; without a match
    // the vehicle stays where it is.
    for (const ForkliftPose& p : kForkliftPoses) {
        if (p.count != gm.count) continue;
        eng::Transform& t = gameObject()->transform();
        t.setLocalPosition({p.x, p.y, p.z});
        t.setLocalEulerAngles({0.0f, p.yaw, 0.0f});
        break;
    }
    setActive(map, false);
    setActive(liftcontrol, true);
}

void GameWin::unhide1() {
    fadeReset();
    // Restores the groups hide1 scaled away, at 1.25 and not 1; groups 4 to 6, which hide also
    // takes away, are not touched by this line.
    setGroupScale(controls, {0, 1, 2, 3}, 1.25f);
    timerSound(true);
    setActive(map, true);
    hudOn(world());
    const GameManager& gm = GameManager::Instance();
    if (const StageRow* r = findStageRow(kUnhide, gm.i_CurrentLevel, gm.count)) runStageSteps(*r, gm.count, context());
}

void GameWin::animation() {
    const GameManager& gm = GameManager::Instance();
    // Copied once, so the lookup and the steps get the same stage even if a step moves the live
    // counter.
    const int count = gm.count;
    if (const StageRow* r = findStageRow(kStopScenes, gm.i_CurrentLevel, count)) {
        runStageSteps(*r, count, context());
        carryOut(r->then);
    }
}

ENG_COMPONENT(GameWin, eng::Behaviour) {
    c.field("tranparancy", &GameWin::tranparancy);
    c.field("tranparancy1", &GameWin::tranparancy1);
    c.field("fadeImg", &GameWin::fadeImg);
    c.field("controls", &GameWin::controls);
    c.field("map", &GameWin::map);
    c.field("timer", &GameWin::timer);
    c.field("man", &GameWin::man);
    c.field("carcamer", &GameWin::carcamer);
    c.field("liftcontrol", &GameWin::liftcontrol);
    c.field("stops", &GameWin::stops);
    c.field("check", &GameWin::check);
    c.field("check1", &GameWin::check1);
    c.field("check2", &GameWin::check2);
    c.field("check3", &GameWin::check3);
    c.field("check4", &GameWin::check4);
    c.field("anima", &GameWin::anima);
    c.field("chart", &GameWin::chart);
    c.field("camers", &GameWin::camers);
    c.op("hide", &GameWin::hide);
    // The names "wait", "wait2" and "unhide1" are also passed to invoke as strings, so a rename
    // has to cover both places.
    c.op("wait", &GameWin::wait);
    c.op("ok", &GameWin::ok);
    c.op("wait2", &GameWin::wait2);
    c.op("lifterun", &GameWin::lifterun);
    c.op("hide1", &GameWin::hide1);
    c.op("unhide1", &GameWin::unhide1);
    c.op("animation", &GameWin::animation);
    c.op("liftin", &GameWin::liftin);
}

}  // namespace game
