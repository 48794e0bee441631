/*
 * Drives a bus along a spline path from a steering slider and a throttle slider. Each fixed step
 * turns the throttle position into a speed for the path mover and refreshes the readout `sp1`,
 * which the triggers use to tell a proper stop from one taken too fast. A served stop hides the
 * controls and plays its cut-scene; then either a fade switches the scene at its darkest, brings
 * the controls back and resumes the mover, or the level is won. A wrong turn or excess speed at a
 * "change" trigger ends in a crash. Delayed steps are started by name through invoke.
 */
#include "game/vehicles/bus/Gyroscopiccontroller.h"

#include <utility>

#include "engine/anim/Animation.h"
#include "engine/core/Register.h"
#include "engine/packages/path/PathMover.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Controls.h"
#include "game/levelflow/MissionHelpers.h"
#include "game/state/GameManager.h"
#include "game/vehicles/VehicleHelpers.h"
#include "game/vehicles/bus/SplineRide.h"
#include "game/vehicles/bus/SplineRideTables.h"

namespace game {

namespace {

// Slider positions the bus puts its sliders to.
constexpr float kSteerHigh = 0.85f;
constexpr float kSteerLow = 0.15f;
// 0.5 is exact in a float, which the equality test in fixedUpdate() relies on.
constexpr float kSteerCentre = 0.5f;
constexpr float kThrottleTop = 0.7f;  // at or above it the slider is put back to kThrottleTopSet
// Lies below kThrottleTop, so a slider pushed to 0.9 is set to 0.675 once and does not meet the
// top test again until it is pushed up.
constexpr float kThrottleTopSet = 0.675f;
constexpr float kThrottleBrake = 0.15f;  // the braking position
// The highest speed Brake() hands on: 12 becomes 8, while 5 stays 5.
constexpr float kBrakeCap = 8.0f;

void walk(const eng::Ref<eng::GameObject>& walker) {
    if (!walker) return;
    if (auto* m = walker->getComponent<eng::PathMover>()) m->setEnabled(true);
    if (auto* a = walker->getComponent<eng::Animation>()) a->play("Walk");
}

}  // namespace

eng::PathMover* Gyroscopiccontroller::mover() const { return getComponent<eng::PathMover>(); }

// A level without a path row leaves the mover as it is. An opening row shows fire[4] until story()
// hides it 7 s later.
void Gyroscopiccontroller::start() {
    const BusPathRow* row = busPathOf(GameManager::Instance().i_CurrentLevel);
    if (!row) return;
    if (row->opening) setActive(fire[4], true);
    eng::PathMover* m = mover();
    if (eng::SplinePath* path = levelspath.at(row->path); m && path) m->setPath(path);
    if (row->opening) invoke("story", 7.0f);
}

// The order matters: the readout is taken before this step changes the speed, and the throttle
// zone is looked up after the slider limits, so it sees the corrected position.
void Gyroscopiccontroller::fixedUpdate() {
    GameManager& gm = GameManager::Instance();
    eng::PathMover* m = mover();
    const float dt = time().deltaTime();
    sp1 = m ? speedReadout(m->speed, kBusReadoutFactor) : 0;
    showReadout(CurrentSpeed, sp1);

    eng::Slider* steer = slider.at(0);
    eng::Slider* throttle = slider.at(1);
    if (steer) {
        if (steer->value() >= kSteerHigh) steer->setValue(kSteerHigh);
        else if (steer->value() <= kSteerLow) steer->setValue(kSteerLow);
    }
    if (throttle && m) {
        if (throttle->value() >= kThrottleTop) {
            m->setEnabled(true);
            throttle->setValue(kThrottleTopSet);
        } else if (throttle->value() <= kThrottleBrake) {
            // Braking: the speed runs down, and what is left is the speed handed
            // on, so a halted bus hands on 0 (a later Brake cannot start it).
            throttle->setValue(kThrottleBrake);
            // This branch takes off one unit of speed per second, whatever the step length.
            float s = m->speed;
            if (s > 0.0f) s -= dt;
            m->speed = s;
            sp = s;
            m->changeSpeed(sp);
        }
    }
    // The junction slider springs back to the centre unless its hold control is pressed.
    if (steer && !gm.up) steer->setValue(kSteerCentre);
    // Runs after the recentring above, so letting go of the hold control clears a recorded turn in
    // the same step.
    if (steer && steer->value() == kSteerCentre) gm.left = gm.right = false;

    if (!throttle || !m) return;
    const BusZone* zone = busZoneOf(throttle->value());
    if (!zone) return;
    m->setEnabled(true);
    float s = m->speed;
    // The speed moves towards the zone's target by one unit per second and then hovers around it.
    // `fallsAtTarget` decides the case of equality: with target 5, speed 5 and a step of 0.02 s,
    // it goes to 4.98 when set and to 5.02 when not.
    const bool falls = zone->fallsAtTarget ? s >= zone->target : s > zone->target;
    s += falls ? -dt : dt;
    m->speed = s;
    // Kept because Brake() starts from this last handed-on speed, not from the mover's own.
    sp = s;
    m->changeSpeed(sp);
}

// Junction triggers compare the slider with the centre strictly: at a "LeftCollider" 0.3 records a
// left turn, while 0.5 or more is a crash. The panels shown for "SpeedLimit" and "ai" are hidden
// again by disable() and disable1().
void Gyroscopiccontroller::onTriggerEnter(eng::Collider& other) {
    GameManager& gm = GameManager::Instance();
    const eng::Slider* steer = slider.at(0);
    if (other.compareTag("LeftCollider")) {
        if (!steer) return;
        if (steer->value() < kSteerCentre) gm.left = true;
        else crash();
    } else if (other.compareTag("RightCollider")) {
        if (!steer) return;
        if (steer->value() > kSteerCentre) gm.right = true;
        else crash();
    } else if (other.compareTag("SpeedLimit")) {
        showGroup(fire[2]);
        invoke("disable", 5.0f);
    } else if (other.compareTag("ai")) {
        showGroup(fire[5]);
        invoke("disable1", 3.0f);
    } else if (other.compareTag("change")) {
        if (sp1 > kStopReadout) crash();
    } else if (other.compareTag("Point")) {
        arriveAt(*other.gameObject());
    }
}

// Tested on every step inside, so a bus that came in too fast and brakes there still stops.
void Gyroscopiccontroller::onTriggerStay(eng::Collider& other) {
    if (other.compareTag("Point")) arriveAt(*other.gameObject());
}

// The mover is paused before the body gets its push, and `gameover` is raised at once, while
// wait() reports the failure 1.5 s later so that the crash can be seen.
void Gyroscopiccontroller::crash() {
    setActive(fire, {0, 1}, true);
    if (eng::PathMover* m = mover()) m->pause(0.0f);
    if (auto* body = getComponent<eng::Rigidbody>()) {
        body->addForce({-50.0f, 0.0f, 0.0f});
        body->setVelocity({-5.0f, 0.0f, -8.0f});
    }
    GameManager::Instance().gameover = true;
    offs();
    invoke("wait", 1.5f);
}

// Does nothing while the bus is too fast; onTriggerStay() then tries again. Once slow enough, the
// throttle goes to the braking position, so the slider no longer asks for the speed the bus
// arrived with.
void Gyroscopiccontroller::arriveAt(eng::GameObject& stop) {
    if (!slowEnoughToStop(sp1)) return;
    eng::PathMover* m = mover();
    if (m) m->pause(0.0f);
    obj = &stop;
    stop.setActive(false);  // a stop serves once
    if (eng::Slider* throttle = slider.at(1)) throttle->setValue(kThrottleBrake);
    if (m) m->changeSpeed(0.0f);
    offs();
    GameManager& gm = GameManager::Instance();
    if (gm.i_CurrentLevel == 9) {
        // Level 9 has a single stop and no cut-scene.
        gm.gamewin = true;
        invoke("wait1", 1.5f);
    } else {
        passangerAnimations();
    }
}

// Plays the row for the current level and `count`. A negative `camera` or `shown` means there is
// none.
void Gyroscopiccontroller::passangerAnimations() {
    GameManager& gm = GameManager::Instance();
    const BusCutScene* row = busCutSceneOf(gm.i_CurrentLevel, gm.count);
    if (!row) return;  // the bus stays halted with its controls hidden
    if (row->camera >= 0) setActive(cam[row->camera], true);
    // The range includes both ends: 2 to 4 starts three walkers, and a first index above the last
    // starts none.
    for (int k = row->firstWalker; k <= row->lastWalker; ++k) walk(passanger[k]);
    if (row->shown >= 0) setActive(passanger[row->shown], true);
    if (row->end == BusStopEnd::fade) {
        invoke("startfading", row->delay);
    } else {
        // The flag is set now, but the report waits out the row's delay so the scene can finish.
        gm.gamewin = true;
        invoke("wait1", row->delay);
    }
}

void Gyroscopiccontroller::startfading() { fadeOut(); }

void Gyroscopiccontroller::fadeOut() {
    StageFadeHooks hooks;
    // The hook captures this component, so the routine must not run on after the component is
    // gone.
    hooks.atDark = [this] { stageSwitch(); };
    startRoutine(stageFade(fadeImg, tranparancy, tranparancy1, StageFadeSteps{}, std::move(hooks)));
}

// Finds the same row that passangerAnimations() played, because `count` has not moved yet. ons()
// must stay last: through stops() it may advance `count`, and the lookup would then give another
// row.
void Gyroscopiccontroller::stageSwitch() {
    const GameManager& gm = GameManager::Instance();
    if (const BusCutScene* row = busCutSceneOf(gm.i_CurrentLevel, gm.count); row && row->end == BusStopEnd::fade) {
        setActive(cam[row->camera], false);
        for (int k = row->firstWalker; k <= row->lastWalker; ++k) setActive(passanger[k], false);
    }
    ons();
}

void Gyroscopiccontroller::offs() {
    rideControlsOff(world(), fire[3]);
    GameManager::Instance().b_IsTimeEnable = false;
}

// The counterpart of offs(). It also calls stops(), so showing the controls is what sends the bus
// on its way.
void Gyroscopiccontroller::ons() {
    showGroup(fire[3]);
    hudOn(world());
    GameManager::Instance().b_IsTimeEnable = true;
    stops();
}

// Tests the stage just finished, before the increment. If the table says the bus does not drive
// on, both `count` and the halted mover stay as they are.
void Gyroscopiccontroller::stops() {
    GameManager& gm = GameManager::Instance();
    if (!busDrivesOnAfter(gm.i_CurrentLevel, gm.count)) return;
    ++gm.count;
    if (eng::PathMover* m = mover()) m->resume();
}

// Caps the last handed-on speed and never raises it, so a `sp` of 0 stays 0.
void Gyroscopiccontroller::Brake() {
    if (eng::Slider* throttle = slider.at(1)) throttle->setValue(kThrottleBrake);
    if (sp > kBrakeCap) sp = kBrakeCap;
    if (eng::PathMover* m = mover()) m->changeSpeed(sp);
}

void Gyroscopiccontroller::story() { setActive(fire[4], false); }
void Gyroscopiccontroller::disable() { hideGroup(fire[2]); }
void Gyroscopiccontroller::disable1() { hideGroup(fire[5]); }
void Gyroscopiccontroller::wait() { levelFailGuard(world(), FailGuard::plain); }
void Gyroscopiccontroller::wait1() { reportWin(world()); }

// Each name passed to invoke above has an operation here under the same string, so renaming one
// means changing both places.
ENG_COMPONENT(Gyroscopiccontroller, eng::Behaviour) {
    c.field("levelspath", &Gyroscopiccontroller::levelspath);
    c.field("CurrentSpeed", &Gyroscopiccontroller::CurrentSpeed);
    c.field("slider", &Gyroscopiccontroller::slider);
    c.field("fire", &Gyroscopiccontroller::fire);
    c.field("passanger", &Gyroscopiccontroller::passanger);
    c.field("cam", &Gyroscopiccontroller::cam);
    c.field("fadeImg", &Gyroscopiccontroller::fadeImg);
    c.field("tranparancy", &Gyroscopiccontroller::tranparancy);
    c.field("tranparancy1", &Gyroscopiccontroller::tranparancy1);
    c.op("Brake", &Gyroscopiccontroller::Brake);
    c.op("story", &Gyroscopiccontroller::story);
    c.op("disable", &Gyroscopiccontroller::disable);
    c.op("disable1", &Gyroscopiccontroller::disable1);
    c.op("startfading", &Gyroscopiccontroller::startfading);
    c.op("fadeOut", &Gyroscopiccontroller::fadeOut);
    c.op("wait", &Gyroscopiccontroller::wait);
    c.op("wait1", &Gyroscopiccontroller::wait1);
    c.op("offs", &Gyroscopiccontroller::offs);
    c.op("ons", &Gyroscopiccontroller::ons);
    c.op("stops", &Gyroscopiccontroller::stops);
    c.op("passangerAnimations", &Gyroscopiccontroller::passangerAnimations);
}

}  // namespace game
