/*
 * Turns four excavator parts from hold buttons. A press operation passes a constant row to
 * `press`, which picks the part and starts a delayed local rotation; the matching pause operation
 * stops that part's tweens on release. The finger collider follows the finger buttons, on at a
 * press and off at the pause. The map is kept hidden throughout.
 */
#include "game/vehicles/machines/excavatorMove.h"

#include "engine/core/Register.h"
#include "engine/tween/TweenService.h"
#include "game/state/SceneRefs.h"
#include "game/vehicles/machines/MachineTables.h"

namespace game {

namespace {
void stopPart(const eng::Ref<eng::GameObject>& part) {
    // The tween is ended, not paused, so the next press starts a new one and waits out the delay
    // again.
    if (part) eng::stopTweens(*part);
}
}  // namespace

void excavatorMove::start() { setActive(map, false); }
// Repeated every frame, so the map is hidden again if something else shows it.
void excavatorMove::update() { setActive(map, false); }

void excavatorMove::press(const ExcavatorPress& p) {
    // Stays empty if the scene gave no such part, and the check after the switch then drops the
    // press.
    eng::Ref<eng::GameObject> part;
    switch (p.part) {
        case ExcavatorPart::fingers: part = fingers; break;
        case ExcavatorPart::arm: part = arm; break;
        case ExcavatorPart::hand: part = hand; break;
        case ExcavatorPart::turn: part = turn; break;
    }
    if (!part) return;
    // The other axis "y" goes to 0 with the named one.
    eng::rotateTo(*part, {{p.axis, p.angle},
                          {"y", 0.0f},
                          {p.pace, p.amount},
                          {"islocal", true},
                          {"easetype", eng::EaseType::linear},
                          {"delay", kExcavatorDelay}});
}

void excavatorMove::fingersUp() {
    // Switched on before the turn begins, so the collider is already active during the 0.2 s
    // delay.
    setActive(colliderFinger, true);
    press(kFingersUp);
}
void excavatorMove::fingersDown() {
    setActive(colliderFinger, true);
    press(kFingersDown);
}
void excavatorMove::armUp() { press(kArmUp); }
void excavatorMove::armDown() { press(kArmDown); }
void excavatorMove::handUp() { press(kHandUp); }
void excavatorMove::handDown() { press(kHandDown); }
void excavatorMove::rightTurn() { press(kRightTurn); }
void excavatorMove::leftTurn() { press(kLeftTurn); }

void excavatorMove::pauseFingers() {
    stopPart(fingers);
    // Off once the fingers stop, so the collider works only between a finger press and its
    // release.
    setActive(colliderFinger, false);
}
void excavatorMove::pauseTurn() { stopPart(turn); }
void excavatorMove::pauseArm() { stopPart(arm); }
void excavatorMove::pauseHand() { stopPart(hand); }

void excavatorMove::disableControls() {}

ENG_COMPONENT(excavatorMove, eng::Behaviour) {
    c.field("fingers", &excavatorMove::fingers);
    c.field("turn", &excavatorMove::turn);
    c.field("hand", &excavatorMove::hand);
    c.field("arm", &excavatorMove::arm);
    c.field("colliderFinger", &excavatorMove::colliderFinger);
    c.field("map", &excavatorMove::map);
    c.op("fingersUp", &excavatorMove::fingersUp);
    c.op("fingersDown", &excavatorMove::fingersDown);
    c.op("armUp", &excavatorMove::armUp);
    c.op("armDown", &excavatorMove::armDown);
    c.op("handUp", &excavatorMove::handUp);
    c.op("handDown", &excavatorMove::handDown);
    c.op("rightTurn", &excavatorMove::rightTurn);
    c.op("leftTurn", &excavatorMove::leftTurn);
    c.op("pauseFingers", &excavatorMove::pauseFingers);
    c.op("pauseTurn", &excavatorMove::pauseTurn);
    c.op("pauseArm", &excavatorMove::pauseArm);
    c.op("pauseHand", &excavatorMove::pauseHand);
    c.op("disableControls", &excavatorMove::disableControls);
}

}  // namespace game
