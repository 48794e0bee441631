#include "game/minigames/cranecontroller.h"

#include "engine/core/Register.h"
#include "engine/tween/TweenService.h"

namespace game {

namespace {
// The library brings the target one turn nearer: 107640 degrees at 200 a second.
constexpr float kCraneTurn = 108000.0f;
constexpr float kCraneSpeed = 200.0f;
}  // namespace

void cranecontroller::up() {
    // A press while it turns finds the same table and leaves the turn alone.
    if (eng::GameObject* part = controls.at(0))
        eng::rotateTo(*part, {{"x", kCraneTurn}, {"speed", kCraneSpeed}, {"easetype", eng::EaseType::linear},
                              {"islocal", true}});
}

ENG_COMPONENT(cranecontroller, eng::Behaviour) {
    c.field("controls", &cranecontroller::controls);
    c.op("up", &cranecontroller::up);
    c.op("down", &cranecontroller::down);
    c.op("right", &cranecontroller::right);
    c.op("left", &cranecontroller::left);
    c.op("up1", &cranecontroller::up1);
    c.op("down1", &cranecontroller::down1);
}

}  // namespace game
