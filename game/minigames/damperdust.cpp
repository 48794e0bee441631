/*
 * Plays an unloading sequence in which each tween's end calls the next step: dust() and dust1()
 * tip two parts, dust2() shrinks the load and grows the pile, and dust3() starts the fade.
 * handover() sorts the current level into one of three cases, and the steps from dust2() on ask it
 * again. In levels without a handover the chain ends at dust2(). Otherwise lifterun() swaps the
 * stages in the dark, and the object goes inactive after the fade.
 */
#include "game/minigames/damperdust.h"

#include "engine/core/Register.h"
#include "engine/core/World.h"
#include "engine/packages/hud/Minimap.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenService.h"
#include "game/levelflow/MissionHelpers.h"
#include "game/minigames/ServiceSteps.h"
#include "game/state/GameManager.h"

namespace game {

namespace {

// Which way the level goes on after the dump.
enum class Handover { none, dustPlayed, dustShown };

// dustPlayed starts and stops the particle system, dustShown activates its object; the case also
// picks the pile's size and the branch in lifterun(). A level added here must fit one of those two
// layouts.
constexpr Handover handover(int level) {
    switch (level) {
        case 2:
        case 11: return Handover::dustPlayed;
        case 3:
        case 12: return Handover::dustShown;
        default: return Handover::none;
    }
}

constexpr float kBedSpeed = 15.0f;  // degrees a second
constexpr StageFadeSteps kDumpFade{0.5f, 0.05f, 0.05f, 0.2f};

}  // namespace

// Speed is in degrees, so the time follows from the angle: 75 degrees at 15 a second take 5 s.
// Unlike scaleY(), it needs a step to call at the end.
void damperdust::turnBed(const eng::Ref<eng::GameObject>& part, float z, const char* then) {
    if (!part) return;
    eng::rotateTo(*part, {{"z", z}, {"islocal", true}, {"speed", kBedSpeed}, {"easetype", eng::EaseType::linear},
                          {"oncomplete", then}, {"oncompletetarget", gameObject()}});
}

void damperdust::scaleY(const eng::Ref<eng::GameObject>& g, float y, float speed, const char* then) {
    if (!g) return;
    eng::TweenArgs args{{"y", y}, {"islocal", true}, {"speed", speed}, {"easetype", eng::EaseType::linear}};
    if (then) {
        args.set("oncomplete", then);
        args.set("oncompletetarget", gameObject());
    }
    eng::scaleTo(*g, args);
}

void damperdust::dust() {
    setActive(controls[3], false);
    turnBed(controls[0], -75.0f, "dust1");
}

void damperdust::dust1() { turnBed(controls[1], -60.0f, "dust2"); }

void damperdust::dust2() {
    const Handover h = handover(GameManager::Instance().i_CurrentLevel);
    if (h == Handover::none) return;  // the bed only tips
    if (h == Handover::dustPlayed) playParticles(particles);
    else setActive(particles, true);
    scaleY(controls[2], 0.0f, 0.25f, nullptr);
    setActive(controls[9], true);
    if (h == Handover::dustPlayed) scaleY(controls[9], 0.9948f, 0.25f, "dust3");
    else scaleY(controls[9], 0.00185f, 0.05f, "dust3");
}

void damperdust::dust3() {
    const GameManager& gm = GameManager::Instance();
    if (handover(gm.i_CurrentLevel) == Handover::dustPlayed) stopParticles(particles);
    // If the game is over or paused at this moment, no fade starts and the stage is not handed
    // over.
    if (gm.gameover || gm.timeover || gm.pause) return;
    eng::World& w = world();
    StageFadeHooks hooks;
    hooks.eachDarkStep = [&w] { setListenerPaused(w, true); };
    hooks.atDark = [this] {
        GameManager& g = GameManager::Instance();
        const Handover h = handover(g.i_CurrentLevel);
        // Set before lifterun() activates the next stage's objects, so the new count is in place
        // by then.
        if (h == Handover::dustShown) g.count = 2;
        if (h != Handover::none) lifterun();
    };
    hooks.afterEnd = [this, &w] {
        if (handover(GameManager::Instance().i_CurrentLevel) == Handover::none) return;
        log().info("bb");
        if (eng::GameObject* pause = w.find("PauseBtn"))
            if (auto* r = pause->getComponent<eng::MeshRenderer>()) r->setEnabled(true);
        setPauseButtonEnabled(w, true);
        setListenerPaused(w, false);
        // Comes last, because the routine itself was started on this object.
        gameObject()->setActive(false);
    };
    // The hooks run after dust3() has returned; w refers to the World itself, so capturing it by
    // reference does not leave them with a dead local.
    startRoutine(stageFade(fadeImg, tranparancy, tranparancy1, kDumpFade, std::move(hooks)));
}

void damperdust::lifterun() {
    const GameManager& gm = GameManager::Instance();
    const Handover h = handover(gm.i_CurrentLevel);
    if (h == Handover::none) return;
    const bool buttons = gm.i == 1;
    // The same index means different things in the two branches: here 10 is switched on either way
    // and 12 is scaled, while below 10 belongs to the case where gm.i is not 1, 11 is scaled and
    // 12 is switched on either way.
    if (h == Handover::dustShown) {
        setActive(dus, false);
        setActive(su1, true);
        setActive(controls[10], true);
        setGroupScale(controls, {4, 5}, 1.25f);
        if (buttons) {
            setGroupScale(controls, {6, 7}, 1.5f);
            setActive(controls[8], true);
        } else {
            setGroupScale(controls[12], 1.5f);
            setActive(controls[11], true);
        }
        setActive(cam, true);
        setActive(stop, true);
        setActive(stop1, true);
        // The target changes before the map is shown, so it opens on the new vehicle.
        if (map)
            if (auto* m = map->getComponent<eng::Minimap>()) m->target = car;
        setActive(map, true);
        setActive(car, true);
        setActive(controls[13], true);
        return;
    }
    if (buttons) {
        setActive(controls[8], true);
        setGroupScale(controls, {4, 5}, 1.25f);
        setGroupScale(controls, {6, 7}, 1.5f);
    } else {
        setActive(controls[10], true);
        setGroupScale(controls, {4, 5}, 1.25f);
        setGroupScale(controls[11], 1.5f);
    }
    setActive(controls[12], true);
    setActive(map, true);
    setActive(dus, false);
    setActive(stop, true);
    setActive(cam, true);
    setActive(stop1, true);
    setActive(car, true);
    setKinematic(car, false);
    transform()->setLocalPosition({0.0f, 0.0f, 0.0f});
}

ENG_COMPONENT(damperdust, eng::Behaviour) {
    c.field("controls", &damperdust::controls);
    c.field("fadeImg", &damperdust::fadeImg);
    c.field("car", &damperdust::car);
    c.field("cam", &damperdust::cam);
    c.field("map", &damperdust::map);
    c.field("stop", &damperdust::stop);
    c.field("stop1", &damperdust::stop1);
    c.field("dus", &damperdust::dus);
    c.field("su1", &damperdust::su1);
    c.field("particles", &damperdust::particles);
    c.field("tranparancy", &damperdust::tranparancy);
    c.field("tranparancy1", &damperdust::tranparancy1);
    c.op("dust", &damperdust::dust);
    c.op("dust1", &damperdust::dust1);
    c.op("dust2", &damperdust::dust2);
    c.op("dust3", &damperdust::dust3);
    c.op("lifterun", &damperdust::lifterun);
}

}  // namespace game
