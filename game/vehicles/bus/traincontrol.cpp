/*
 * Runs a train on two clocks. Every 10 seconds ok moves speed one step by the throttle zone and
 * hands it to the path mover; each physics step shows the readout and casts a short ray for the
 * station, the crash and the track notices. Between them, update follows speed to switch the
 * engine sound and the listener's pause. start does not begin the throttle steps; the first call
 * of ok does. Station and crash both halt through stopEngine, set a flag that ends the steps, and
 * report the result 10 seconds later.
 */
#include "game/vehicles/bus/traincontrol.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Register.h"
#include "engine/core/World.h"
#include "engine/packages/path/PathMover.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Controls.h"
#include "game/levelflow/MissionHelpers.h"
#include "game/state/GameManager.h"
#include "game/vehicles/VehicleHelpers.h"
#include "game/vehicles/bus/SplineRide.h"
#include "game/vehicles/bus/SplineRideTables.h"

namespace game {

namespace {

constexpr float kStepEvery = 10.0f;  // seconds between throttle steps
constexpr float kTopSet = 0.67f;     // where the top zone always puts the throttle
constexpr double kTopFrom = 0.6;
constexpr float kLookAhead = 2.0f;
constexpr float kEndDelay = 10.0f;

}  // namespace

eng::PathMover* traincontrol::mover() const { return getComponent<eng::PathMover>(); }

void traincontrol::start() { check = check2 = check4 = soundcheck = limitcheck = false; }

// soundcheck makes each switch act once per change: the engine starts when speed reaches 1 and
// stops when it is back at 0, with nothing repeated on the frames between.
void traincontrol::update() {
    auto* engine = getComponent<eng::AudioSource>();
    if (speed >= 1.0f && !soundcheck) {
        soundcheck = true;
        setListenerPaused(world(), false);
        if (engine) engine->play();
    }
    if (speed <= 0.0f && soundcheck) {
        soundcheck = false;
        setListenerPaused(world(), true);
        if (engine) engine->stop();
    }
    // Checked each frame, so in these levels the 0.9 that reverse sets is soon drawn back to 0.67,
    // still inside the top zone.
    if (trainLevelOf(GameManager::Instance().i_CurrentLevel) && slider && widened(slider->value()) > kTopFrom)
        slider->setValue(kTopSet);
}

void traincontrol::ok() {
    // Nothing moves the train on after the station or the crash: a step then
    // would raise the standing train's speed and start its engine and every
    // paused sound until the dialog comes.
    if (check4 || check2) return;
    // Scheduled before the checks below, so the steps go on even without a slider or with the
    // throttle in no zone.
    invoke("ok", kStepEvery);
    if (!slider) return;
    const TrainZone zone = trainZoneOf(slider->value());
    if (zone == TrainZone::none) return;
    if (zone == TrainZone::brake) {
        brakeStep();
    } else {
        if (zone == TrainZone::top) slider->setValue(kTopSet);
        const float cap = trainCap(GameManager::Instance().i_CurrentLevel, zone);
        // At the cap one more step is still added and the next takes it off: with a cap of 3 the
        // speed runs 2, 3, 4, 3, 4.
        speed += speed <= cap ? 1.0f : -1.0f;
    }
    if (eng::PathMover* m = mover()) {
        m->setEnabled(true);
        m->changeSpeed(speed);
    }
}

void traincontrol::brakeStep() {
    if (speed > 0.0f) {
        speed -= 1.0f;
    } else if (speed == 0.0f) {
        if (auto* engine = getComponent<eng::AudioSource>()) engine->stop();
        // Cleared so that update can start the engine again once speed is back at 1.
        soundcheck = false;
    }
}

// The mover keeps the speed from before the press until the next step or press.
void traincontrol::brake() {
    // At speed 5 the first press hands over 5 and leaves 4; the second hands over 4.
    if (eng::PathMover* m = mover()) m->changeSpeed(speed);
    brakeStep();
}

// Each call flips the run toggle. The first sets throttle 0.9 and speed 2; the next sets 0.05,
// which lies in the brake zone, so after the immediate step down the later steps of ok go on
// slowing the train.
void traincontrol::reverse() {
    eng::PathMover* m = mover();
    if (!check) {
        check = true;
        if (slider) slider->setValue(0.9f);
        speed = 2.0f;
        if (m) m->setEnabled(true);
    } else {
        check = false;
        if (slider) slider->setValue(0.05f);
        speed -= 1.0f;
    }
    if (m) m->changeSpeed(speed);
}

void traincontrol::Animationbtn() {
    setActive(controls[1], false);
    setActive(partic, {0, 1, 2, 3}, true);
    setActive(partic, {4, 5}, false);
    setActive(controls[2], true);
}

void traincontrol::jjj() { gameObject()->setActive(true); }

void traincontrol::Rotation() { transform()->setLocalEulerAngles({0.0f, 0.0f, 0.0f}); }

void traincontrol::ControlsOff() { rideControlsOff(world(), controls[0]); }

void traincontrol::fixedUpdate() {
    const int readout = speedReadout(speed, kTrainReadoutFactor);
    showReadout(sp, readout);
    lookAhead(readout);
}

void traincontrol::lookAhead(int readout) {
    const TrainLevel* level = trainLevelOf(GameManager::Instance().i_CurrentLevel);
    if (!level) return;
    eng::Vec3 origin = transform()->position();
    if (level->from == TrainRayFrom::pointA) {
        eng::GameObject* pointA = world().find("PointA");
        if (!pointA) return;
        origin = pointA->transform().position();
    }
    eng::RaycastHit hit;
    // The direction is fixed and does not turn with the train.
    if (!world().service<eng::PhysicsWorld>().raycast(origin, {-1.0f, 0.0f, 0.0f}, hit, kLookAhead)) return;
    eng::GameObject* thing = hit.gameObject();
    if (!thing) return;
    if (hit.collider->compareTag("Complete")) {
        // Speed 5 reads 30 and stops here; speed 6 reads 36 and rides on. The ray is cast again
        // each physics step, so check4 keeps the stop from running twice.
        if (slowEnoughToStop(readout) && !check4) stationStop();
    } else if (hit.collider->compareTag("over")) {
        if (!check2) crash(*thing);
    } else if (hit.collider->compareTag("patch")) {
        if (level->patches)
            if (auto* r = thing->getComponent<eng::MeshRenderer>()) r->setEnabled(true);
    } else if (hit.collider->compareTag("change")) {
        if (!limitcheck) {
            // limit hides the notice but leaves this flag set, so further "change" hits show
            // nothing.
            limitcheck = true;
            showGroup(partic[level->notice]);
            invoke("limit", 5.0f);
        }
    }
}

void traincontrol::stopEngine() {
    speed = 0.0f;
    setListenerPaused(world(), true);
    if (auto* engine = getComponent<eng::AudioSource>()) engine->stop();
    GameManager::Instance().b_IsTimeEnable = false;
    if (eng::PathMover* m = mover()) m->pause(0.0f);
}

void traincontrol::stationStop() {
    check4 = true;
    // stopEngine sets speed to 0, so the next update finds this flag set, stops the engine and
    // pauses the listener once more, then clears it.
    soundcheck = true;
    stopEngine();
    ControlsOff();
    animation();
}

void traincontrol::animation() {
    const TrainLevel* level = trainLevelOf(GameManager::Instance().i_CurrentLevel);
    if (!level) return;
    setActive(partic[0], true);
    setActive(partic, {1, 2}, false);
    if (level->stopAlsoOff >= 0) setActive(partic[level->stopAlsoOff], false);
    GameManager::Instance().gamewin = true;
    invoke("Gamewin", kEndDelay);
}

void traincontrol::crash(eng::GameObject& end) {
    check2 = true;
    soundcheck = true;
    stopEngine();
    if (auto* bang = end.getComponent<eng::AudioSource>()) bang->play();
    if (eng::GameObject* first = end.child(0))
        if (auto* smoke = first->getComponent<eng::ParticleSystem>()) smoke->play();
    ControlsOff();
    setActive(partic[0], true);
    setActive(partic[1], false);
    if (const TrainLevel* level = trainLevelOf(GameManager::Instance().i_CurrentLevel); level && level->crashAlsoOff >= 0)
        setActive(partic[level->crashAlsoOff], false);
    GameManager::Instance().gameover = true;
    invoke("Gameover", kEndDelay);
}

void traincontrol::limit() {
    // These entries repeat the notice column of kTrainLevels, 4 for level 8 and 3 for level 5;
    // change both together.
    hideGroup(GameManager::Instance().i_CurrentLevel == 8 ? partic[4] : partic[3]);
}

void traincontrol::Gamewin() { reportWin(world()); }
void traincontrol::Gameover() { levelFailGuard(world(), FailGuard::plain); }

// invoke is given ok, limit, Gamewin and Gameover as strings, so a renamed method needs its name
// changed there and here.
ENG_COMPONENT(traincontrol, eng::Behaviour) {
    c.field("slider", &traincontrol::slider);
    c.field("partic", &traincontrol::partic);
    c.field("controls", &traincontrol::controls);
    c.field("sp", &traincontrol::sp);
    c.field("speed", &traincontrol::speed);
    c.op("ok", &traincontrol::ok);
    c.op("brake", &traincontrol::brake);
    c.op("reverse", &traincontrol::reverse);
    c.op("Animationbtn", &traincontrol::Animationbtn);
    c.op("jjj", &traincontrol::jjj);
    c.op("Rotation", &traincontrol::Rotation);
    c.op("ControlsOff", &traincontrol::ControlsOff);
    c.op("animation", &traincontrol::animation);
    c.op("Gamewin", &traincontrol::Gamewin);
    c.op("Gameover", &traincontrol::Gameover);
    c.op("limit", &traincontrol::limit);
}

}  // namespace game
