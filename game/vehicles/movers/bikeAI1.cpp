/*
 * Rides a bike around the waypoint store, with a frame counter pacing a stuck test and a waypoint
 * test. Coming near a waypoint cuts the throttle, steers by its tag and moves `index` on at once,
 * so during the turn the waypoint being matched is the one before `index`. Once the yaws agree,
 * the bike snaps to that heading and three delayed steps straighten it and bring the throttle
 * back.
 */
#include "game/vehicles/movers/bikeAI1.h"

#include "engine/core/Register.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/packages/vehicles/BikeController.h"
#include "game/vehicles/movers/AiBikeSteps.h"
#include "game/vehicles/movers/MoverTables.h"

namespace game {

namespace {

constexpr int kStuckEvery = 150;  // frames
constexpr int kWaypointEvery = 5;
constexpr float kStuckWithin = 1.0f;
constexpr float kStuckTurn = 80.0f;
constexpr float kAligned = 0.5f;  // degrees either side
constexpr float kSpeedLimitMax = 50.0f;

}  // namespace

void bikeAI1::start() {
    bikeControl = getComponent<eng::BikeController>();
    // This point lies 10 units ahead, so a bike that never moves passes the first stuck test and
    // is first caught by the second, at frame 300.
    vold = aiStartValues(world(), *transform(), bikeControl.get(), kSpeedLimitMax);
    // The delay gives the store's `start` time to fill the statics, which are zero before it.
    invoke("gettuning", 0.1f);
}

void bikeAI1::gettuning() {
    copyStoreTuning({turnPoints_offset, time_to_recover_MIN, time_to_recover_MAX, distanceFindFromPoint});
}

void bikeAI1::update() {
    ++count;
    // At 60 frames a second this runs every 2.5 s, and the waypoint test 12 times a second.
    if (count % kStuckEvery == 0) stuckTest();
    if (count % kWaypointEvery == 0) waypointTest();
    if (check_direction) {
        eng::GameObject* previous = previousWaypoint(index);
        const float diff = yawOf(*transform()) - yawOf(previous);
        // A missing waypoint reads as yaw 0, so the pointer is checked too. A bike at 90.3 against
        // a waypoint at 90 differs by 0.3 and snaps to 90.
        if (previous && diff > -kAligned && diff < kAligned) {
            straightenTo(*transform(), bikeControl.get(), previous);
            check_direction = false;
            if (bikeControl) bikeControl->forwardThrottle = kAiAlignedThrottle;
            invoke("straight", 0.3f);
        }
    }
}

// `vold` stays where it was while the bike is stuck, so every further test
// measures from the same point.
void bikeAI1::stuckTest() {
    vnew = transform()->position();
    if (eng::distance(vnew, vold) >= kStuckWithin) {
        vold = vnew;
        return;
    }
    // With zero throttle, standing still does not count as stuck.
    if (!bikeControl || bikeControl->forwardThrottle == 0.0f) return;
    ++flag_vold;
    // Odd counts turn the bike 80 degrees, so a yaw of 300 becomes 20; even counts aim it at the
    // waypoint instead.
    if (flag_vold % 2 == 1) {
        const eng::Vec3 e = transform()->eulerAngles();
        transform()->setEulerAngles({e.x, eng::wrap360(e.y + kStuckTurn), e.z});
    } else {
        dont_change_my_rot();
    }
}

void bikeAI1::waypointTest() {
    eng::GameObject* point = waypointAt(index);
    if (!point) return;  // an empty store: nothing to ride to
    distance = eng::distance(transform()->position(), point->transform().position());
    if (distance >= distanceFindFromPoint) return;
    if (!check_direction) {
        check_direction = true;
        if (bikeControl) {
            bikeControl->forwardThrottle = kAiTurnThrottle;
            // Any other tag leaves the steering as it was.
            if (point->compareTag("turn_left")) bikeControl->steering = -1.0f;
            else if (point->compareTag("turn_right")) bikeControl->steering = 1.0f;
        }
    }
    // Also advances during a turn, without touching throttle or steering again.
    index = nextWaypointIndex(index);
}

// Runs 0.3 s after alignment; the random throttle follows at 0.6 s and the last straightening at
// 0.8 s.
void bikeAI1::straight() {
    straightenTo(*transform(), bikeControl.get(), previousWaypoint(index));
    check_direction = false;
    if (bikeControl) bikeControl->forwardThrottle = kAiStraightThrottle;
    invoke("straight2", 0.3f);
}

void bikeAI1::straight2() {
    straightenTo(*transform(), bikeControl.get(), previousWaypoint(index));
    aiRandomThrottle(world(), bikeControl.get());
    invoke("straight3", 0.2f);
}

void bikeAI1::straight3() { straightenTo(*transform(), bikeControl.get(), previousWaypoint(index)); }

// Calls itself again after a random delay, so each chain keeps the bike re-aiming.
void bikeAI1::dont_change_my_rot() {
    // Without a waypoint at `index` the chain ends here.
    if (!aimNear(world(), *transform(), index, turnPoints_offset)) return;
    invoke("dont_change_my_rot", world().random().range(time_to_recover_MIN, time_to_recover_MAX));
}

ENG_COMPONENT(bikeAI1, eng::Behaviour) {
    describeAiRiderFields(c);
    c.op("gettuning", &bikeAI1::gettuning);
    c.op("straight", &bikeAI1::straight);
    c.op("straight2", &bikeAI1::straight2);
    c.op("straight3", &bikeAI1::straight3);
    c.op("dont_change_my_rot", &bikeAI1::dont_change_my_rot);
}

}  // namespace game
