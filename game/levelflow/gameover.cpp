/*
 * Ends the level from what the vehicle touches. A "road" trigger leads through pedestrianHit and
 * offcontrols to a delayed wait, which reports the loss; a "Complete" trigger goes straight to
 * finish, which picks the dialog by levelEndRoute. The flags in GameManager link these steps to
 * the other level scripts.
 */
#include "game/levelflow/gameover.h"

#include "engine/anim/Animation.h"
#include "engine/core/Register.h"
#include "engine/packages/path/PathMover.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/levelflow/GameController.h"
#include "game/levelflow/MissionHelpers.h"
#include "game/state/GameManager.h"

namespace game {

void gameover::onTriggerEnter(eng::Collider& other) {
    if (other.compareTag("road") && GameManager::Instance().popcheck == 0) pedestrianHit(other);
    else if (other.compareTag("Complete")) finish();
}

void gameover::pedestrianHit(eng::Collider& pedestrian) {
    // Kinematic, so physics no longer moves the vehicle after the hit.
    if (auto* body = getComponent<eng::Rigidbody>()) body->isKinematic = true;
    // The walker carries its path and its animations on the collider's parent.
    if (eng::GameObject* walker = pedestrian.gameObject()->parent()) {
        if (auto* mover = walker->getComponent<eng::PathMover>()) mover->pause(0.0f);
        if (auto* anim = walker->getComponent<eng::Animation>()) anim->play("Death");
    }
    // fires::onTriggerEnter tests the same flag, so after a hit a fire no longer starts a second
    // loss, and a burning vehicle no longer counts a hit.
    GameManager::Instance().popcheck = 1;
    offcontrols();
}

void gameover::offcontrols() {
    setGroupScale(controls, {0, 1, 2, 3, 4}, 0.0f);
    // These three are deactivated, while the groups above are only scaled to zero and stay active.
    setActive(controls, {6, 5, 7}, false);
    hudOff(world());
    GameManager& gm = GameManager::Instance();
    // The countdown stands still during the delay, so it cannot run out before the loss is
    // reported.
    gm.b_IsTimeEnable = false;
    gm.gameover = true;
    invoke("wait", 2.5f);
}

void gameover::wait() { levelFailGuard(world(), FailGuard::plain); }

// A scene event: the loss goes through the guard, so a won level keeps its dialog
// and the game-over dialog's Continue finds `gameover` set.
void gameover::fire() { levelFailGuard(world(), FailGuard::latched); }

void gameover::finish() {
    // Asked exactly once, since the call may change check1. Neither `gamewin` nor `time` is set
    // here.
    const WinRoute route = levelEndRoute();
    setActive(Map, false);
    if (GameController* gc = gamePlayController(world())) {
        if (route == WinRoute::timeOver) gc->ShowTimeOver();
        else gc->ShowLevelCompleteDialog();
    }
    for (const auto& group : controls) hideGroup(group);
}

ENG_COMPONENT(gameover, eng::Behaviour) {
    c.field("controls", &gameover::controls);
    c.field("Map", &gameover::Map);
    c.op("offcontrols", &gameover::offcontrols);
    c.op("wait", &gameover::wait);
    c.op("fire", &gameover::fire);
}

}  // namespace game
