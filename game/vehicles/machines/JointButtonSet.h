#pragma once
// The hold-button template of a machine part with three joints: `up`/`down`
// turn joint 0, `right`/`left` joint 1, `up1`/`down1` joint 2, each press
// toward one fixed local angle at a fixed pace; `stop`, `stop1` and `stop2`
// (the releases) freeze joint 0, 1 and 2 where they stand. Some presses also
// write the shared hold flags, which the cargo trigger and the digging bucket
// read. A machine derives from it, names its joints and gives its table.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// What a press does to the hold flags `up` and `down` of GameManager.
enum class HoldWrite : std::uint8_t {
    keep,     // both as they are
    clear,    // both cleared
    setDown,  // `down` set, `up` cleared
    setUp,    // `up` set, `down` cleared
};

void writeHoldFlags(HoldWrite w);

// One press button of the set.
struct JointPress {
    int joint = -1;           // 0, 1 or 2; any other value: the button does nothing
    const char* axis = "x";   // the local axis it turns
    float angle = 0.0f;       // the target angle on that axis, degrees
    float speed = 0.0f;       // degrees a second
    HoldWrite flags = HoldWrite::keep;
    const char* note = nullptr;  // a debug line written with the flags, if any
};

struct JointButtonTable {
    JointPress up, down, right, left, up1, down1;
};

class JointButtonSet : public eng::Behaviour {
public:
    void up();
    void down();
    void right();
    void left();
    void up1();
    void down1();
    void stop();
    void stop1();
    void stop2();

protected:
    virtual const JointButtonTable& buttons() const = 0;
    // Joint 0, 1 or 2; empty when the scene gave none.
    virtual eng::Ref<eng::GameObject> joint(int index) const = 0;

private:
    // The flags first, then the joint's paused tween resumed, then the turn:
    // a re-press of the same button finds its table identical and carries on.
    void press(const JointPress& p);
    void release(int index);
};

}  // namespace game
