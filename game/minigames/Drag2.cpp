/*
 * Places one cargo through a chain of tweens on `card`. A drag made while `pointstop` is set
 * starts the first move, and each tween names the method to run when it ends: belmo1, then
 * onepoint for a two-step lowering, then ending. belmo1 and ending look the row up again from the
 * current level and `point`, so `point` must not change until ending advances it.
 */
#include "game/minigames/Drag2.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Register.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TweenService.h"
#include "game/effects/scale.h"
#include "game/levelflow/MissionHelpers.h"
#include "game/minigames/PointTables.h"
#include "game/state/GameManager.h"

namespace game {

namespace {

const CargoPlacement* currentRow() {
    const GameManager& gm = GameManager::Instance();
    return cargoPlacement(gm.i_CurrentLevel, gm.point);
}

}  // namespace

void Drag2::onMouseDown() {
    if (ActionDownEvent.size() > 0) ActionDownEvent.raise();
}

void Drag2::onMouseDrag() {
    const CargoPlacement* row = currentRow();
    if (GameManager::Instance().pointstop && row) {
        // The drag keeps its pointer after this; only new presses miss the cargo.
        if (auto* box = gameObject()->getComponent<eng::BoxCollider>()) box->setEnabled(false);
        if (auto* sound = gameObject()->getComponent<eng::AudioSource>()) sound->play();
        // Asked again on every drag frame: the library keeps the move that is
        // already running, so one drag runs one move.
        moveCard(row->moveAxis, row->moveTarget, eng::EaseType::easeOutBounce, "belmo1");
    }
    if (ActionMoveEvent.size() > 0) ActionMoveEvent.raise();
}

void Drag2::onMouseUp() {
    world().service<eng::Input>().setCursorVisible(true);
    if (ActionUpEvent.size() > 0) ActionUpEvent.raise();
}

// The axis letter becomes a one-character string because the tween table is keyed by name: the row
// for level 4, point 0 gives {"z", -66.1}. The target is in the card's local frame, and `then` is
// called on this component's object.
void Drag2::moveCard(char axis, float target, eng::EaseType ease, const char* then) {
    if (!card) return;
    const char name[2] = {axis, '\0'};
    eng::moveTo(*card, {{name, target},
                        {"time", 1.0f},
                        {"islocal", true},
                        {"easetype", ease},
                        {"oncomplete", then},
                        {"oncompletetarget", gameObject()}});
}

void Drag2::belmo1() {
    const CargoPlacement* row = currentRow();
    if (!row) return;
    moveCard(row->lowerAxis, row->lowerTarget, eng::EaseType::easeInBounce,
             row->twoStepLowering() ? "onepoint" : "ending");
}

// Follows belmo1 when the lowering starts on an axis other than y. In the table that is level 12,
// point 6 alone: y goes to 1.196, z to -77, then y to 0.67.
void Drag2::onepoint() {
    if (GameManager::Instance().point != 6) return;
    moveCard('y', kSecondLowerY, eng::EaseType::easeInBounce, "ending");
}

void Drag2::ending() {
    log().info("");
    setActive(controls, {0, 2}, true);
    setGroupScale(controls, {3, 4, 5, 6}, 1.0f);
    setKinematic(controls[7], false);
    setActive(controls[8], true);
    setActive(controls[1], false);
    GameManager& gm = GameManager::Instance();
    // Left set, it would let a drag on the next cargo pass the test in onMouseDrag once `point`
    // has advanced.
    gm.pointstop = false;
    // The row of the point just served, read before `point` moves on.
    const CargoPlacement* row = cargoPlacement(gm.i_CurrentLevel, gm.point);
    if (!row) return;
    // At level 2, point 0 gives arrowcount 1, `point` 1 and controls[10]; point 1 is the last, so
    // `point` stays 1 while arrowcount becomes 2 and controls[9] comes on.
    gm.arrowcount = row->arrowcount;
    if (row->nextPoint != CargoPlacement::kUnchanged) gm.point = row->nextPoint;
    setActive(controls[row->controlsSlot], true);
    if (row->extra == PlacementExtra::honeyPulse && honey) {
        if (auto* pulse = honey->getComponent<scale>()) pulse->setEnabled(true);
    }
    if (row->extra == PlacementExtra::firstObj) setActive(obj[0], true);
    world().destroy(this);
}

ENG_COMPONENT(Drag2, eng::Behaviour) {
    c.field("card", &Drag2::card);
    c.field("honey", &Drag2::honey);
    c.field("controls", &Drag2::controls);
    c.field("obj", &Drag2::obj);
    c.op("belmo1", &Drag2::belmo1);
    c.op("onepoint", &Drag2::onepoint);
    c.op("ending", &Drag2::ending);
}

}  // namespace game
