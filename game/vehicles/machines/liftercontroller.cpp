/*
 * Turns the fork's button presses into a tween on `up1` and two flags on the shared GameManager,
 * which the cargo trigger in `load` reads. A press resumes and retargets the fork; the release
 * pauses it and clears both flags. Without a fork the flags still change.
 */
#include "game/vehicles/machines/liftercontroller.h"

#include "engine/core/Register.h"
#include "engine/tween/TweenService.h"
#include "game/state/GameManager.h"
#include "game/vehicles/machines/MachineSteps.h"

namespace game {

void liftercontroller::up() {
    // `up2` leaves the fork's tweens paused, so a new press must resume them.
    if (up1) eng::resumeTweens(*up1);
    GameManager& gm = GameManager::Instance();
    gm.up = true;
    gm.down = false;
    if (up1) forkTo(*up1, kForkRaised);
}

void liftercontroller::down() {
    if (up1) {
        eng::resumeTweens(*up1);
        forkTo(*up1, kForkLowered);
    }
    GameManager::Instance().up = false;
    // Never cancelled: a tap, or an `up` press within the half second, still ends with `down` set.
    invoke("wait", 0.5f);
}

void liftercontroller::wait() { GameManager::Instance().down = true; }

void liftercontroller::up2() {
    if (up1) eng::pauseTweens(*up1);
    GameManager& gm = GameManager::Instance();
    gm.up = false;
    gm.down = false;
}

ENG_COMPONENT(liftercontroller, eng::Behaviour) {
    c.field("up1", &liftercontroller::up1);
    c.op("up", &liftercontroller::up);
    c.op("down", &liftercontroller::down);
    c.op("wait", &liftercontroller::wait);
    c.op("up2", &liftercontroller::up2);
}

}  // namespace game
