/*
 * Rides the cycle from three hold flags that the button operations set and clear and `update`
 * reads each frame. Forward moves the object found by name along z, while the turns rotate this
 * component's own object and spin the two wheels. The flags are independent, so forward and a turn
 * can act in the same frame.
 */
#include "game/vehicles/movers/CapsuleManController1.h"

#include "engine/anim/Animation.h"
#include "engine/core/Register.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace game {

namespace {

constexpr float kRideSpeed = 2.0f;
constexpr float kTurningRide = 0.8f;
constexpr float kRideWheelSpin = 10.0f;
constexpr float kTurnWheelSpin = 150.0f;
// At 60 frames a second this turns 48 degrees a second, at 30 it turns 24.
constexpr float kTurnStep = 0.8f;  // degrees a frame, whatever the frame's length

// Does nothing when the object, its Animation or the named clip is missing.
void playClip(eng::GameObject* g, const char* clip) {
    if (!g) return;
    if (auto* anim = g->getComponent<eng::Animation>(); anim && anim->getClip(clip)) anim->play(clip);
}

}  // namespace

void CapsuleManController1::update() {
    const float dt = time().deltaTime();
    if (move1) {
        log().info("left");
        // Set again before each move, because a turn leaves 0.8 in `speed1`.
        speed1 = kRideSpeed;
        speed = kRideWheelSpin;
        if (eng::GameObject* cycle = world().find("ice cram cycle")) cycle->transform().translate({0, 0, speed1 * dt});
    }
    if (right1) {
        log().info("left1");
        speed1 = kTurningRide;
        speed = kTurnWheelSpin;
        playClip(world().find("ice cram cycle"), "Ice cream Cycle");
        transform()->rotate({0, kTurnStep, 0});
        spinWheels();
    }
    // Not an else: with both turn buttons held the two yaw steps cancel out, and the wheels are
    // spun twice.
    if (left1) {
        speed1 = kTurningRide;
        log().info("right");
        transform()->rotate({0, -kTurnStep, 0});
        speed = kTurnWheelSpin;
        spinWheels();
    }
}

void CapsuleManController1::spinWheels() {
    // The turn branches set `speed` before calling this; at 150 degrees a second a 0.02 s frame
    // gives a 3 degree step.
    const float step = speed * time().deltaTime();
    for (const char* wheel : {"Plane033", "Plane034"})
        if (eng::GameObject* g = world().find(wheel)) g->transform().rotate({step, 0, 0});
}

// Down and up in these names mean the button pressed and released, not a direction; the flag holds
// in between.
void CapsuleManController1::movedown() { move1 = true; }
void CapsuleManController1::moveup() { move1 = false; }
void CapsuleManController1::leftdown() {
    left1 = true;
    log().info("left1");
}
void CapsuleManController1::leftup() {
    left1 = false;
    log().info("left2");
}
void CapsuleManController1::rightdown() {
    right1 = true;
    log().info("right");
}
void CapsuleManController1::rightup() {
    right1 = false;
    log().info("right1");
}
void CapsuleManController1::stop() { stopped = true; }

eng::Routine CapsuleManController1::DialogTimer() {
    co_await eng::seconds(5.0f);
    // Looked up after the wait, so the farmer need not exist when the routine starts.
    playClip(world().find("Farmer Animation"), "Take 001");
    // Nothing follows this wait; it only makes the routine end 13 s after it began.
    co_await eng::seconds(8.0f);
}

ENG_COMPONENT(CapsuleManController1, eng::Behaviour) {
    c.field("speed", &CapsuleManController1::speed);
    c.field("speed1", &CapsuleManController1::speed1);
    c.op("movedown", &CapsuleManController1::movedown);
    c.op("moveup", &CapsuleManController1::moveup);
    c.op("leftdown", &CapsuleManController1::leftdown);
    c.op("leftup", &CapsuleManController1::leftup);
    c.op("rightdown", &CapsuleManController1::rightdown);
    c.op("rightup", &CapsuleManController1::rightup);
    c.op("stop", &CapsuleManController1::stop);
    c.op("DialogTimer", &CapsuleManController1::DialogTimer);
}

}  // namespace game
