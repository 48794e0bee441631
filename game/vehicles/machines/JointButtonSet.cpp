/*
 * Runs a machine's hold buttons from a table that the derived class supplies. Each press operation
 * hands its row to `press`, which writes the hold flags and starts a turn; each stop operation
 * pauses one joint through `release`. Releases leave the flags alone, so a flag set by a press
 * lasts until another write changes it.
 */
#include "game/vehicles/machines/JointButtonSet.h"

#include "engine/core/Register.h"
#include "engine/tween/TweenService.h"
#include "game/state/GameManager.h"

namespace game {

void writeHoldFlags(HoldWrite w) {
    if (w == HoldWrite::keep) return;
    GameManager& gm = GameManager::Instance();
    // Each flag is a comparison, so both are never set together: `setDown` gives `up` false and
    // `down` true, and `clear` matches neither.
    gm.up = w == HoldWrite::setUp;
    gm.down = w == HoldWrite::setDown;
}

void JointButtonSet::press(const JointPress& p) {
    // A row left at its default joint of -1 ends here, before any flag is written.
    if (p.joint < 0 || p.joint > 2) return;
    writeHoldFlags(p.flags);
    if (p.note) log().info(p.note);
    eng::Ref<eng::GameObject> j = joint(p.joint);
    // By now the flags and the note are out, so a joint missing from the scene still affects what
    // reads them.
    if (!j) return;
    eng::resumeTweens(*j);
    // The pace is fixed, so the duration follows the angle left: 30 degrees at 15 a second takes
    // two seconds.
    eng::rotateTo(*j, {{p.axis, p.angle}, {"islocal", true}, {"speed", p.speed}, {"easetype", eng::EaseType::linear}});
}

void JointButtonSet::release(int index) {
    if (eng::Ref<eng::GameObject> j = joint(index)) eng::pauseTweens(*j);
}

void JointButtonSet::up() { press(buttons().up); }
void JointButtonSet::down() { press(buttons().down); }
void JointButtonSet::right() { press(buttons().right); }
void JointButtonSet::left() { press(buttons().left); }
void JointButtonSet::up1() { press(buttons().up1); }
void JointButtonSet::down1() { press(buttons().down1); }
void JointButtonSet::stop() { release(0); }
void JointButtonSet::stop1() { release(1); }
void JointButtonSet::stop2() { release(2); }

ENG_COMPONENT(JointButtonSet, eng::Behaviour) {
    c.op("up", &JointButtonSet::up);
    c.op("down", &JointButtonSet::down);
    c.op("right", &JointButtonSet::right);
    c.op("left", &JointButtonSet::left);
    c.op("up1", &JointButtonSet::up1);
    c.op("down1", &JointButtonSet::down1);
    c.op("stop", &JointButtonSet::stop);
    c.op("stop1", &JointButtonSet::stop1);
    c.op("stop2", &JointButtonSet::stop2);
}

}  // namespace game
