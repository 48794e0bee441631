/*
 * Drives the rider from one frame counter: every 100 frames it checks whether it has moved, every
 * 5 whether it has reached its waypoint or finished turning. Reaching a waypoint moves index on
 * and, if no turn is under way, sets throttle and steering from the difference in heading.
 * check_direction marks the turn; once the headings nearly agree, straight, straight2 and
 * straight3 follow as a timed chain whose last step clears the mark. start must come first, as it
 * supplies the tuning and the position the first stuck check measures from.
 */
#include "game/vehicles/movers/bikeAIv2.h"

#include "engine/core/Register.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/packages/vehicles/BikeController.h"
#include "game/vehicles/movers/AiBikeSteps.h"
#include "game/vehicles/movers/MoverTables.h"

namespace game {

namespace {

constexpr int kStuckEvery = 100;  // frames
constexpr int kWaypointEvery = 5;
constexpr float kStuckWithin = 0.5f;
constexpr float kStuckTurn = -90.0f;
constexpr float kSteerDeadBand = 1.0f;  // degrees either side
constexpr float kAligned = 5.0f;
constexpr float kSpeedLimitMax = 55.0f;

}  // namespace

// The tuning is copied at once: a store that comes out later in the scene is not seen.
void bikeAIv2::start() {
    bikeControl = getComponent<eng::BikeController>();
    vold = aiStartValues(world(), *transform(), bikeControl.get(), kSpeedLimitMax);
    copyStoreTuning({turnPoints_offset, time_to_recover_MIN, time_to_recover_MAX, distanceFindFromPoint});
}

void bikeAIv2::update() {
    ++count;
    if (count % kStuckEvery == 0) stuckTest();
    if (count % kWaypointEvery == 0) waypointTest();
}

void bikeAIv2::stuckTest() {
    vnew = transform()->position();
    if (eng::distance(vnew, vold) < kStuckWithin) {
        const eng::Vec3 e = transform()->eulerAngles();
        // A yaw of 30 goes to -60 and is wrapped to 300.
        transform()->setEulerAngles({e.x, eng::wrap360(e.y + kStuckTurn), e.z});
    } else {
        // The reference moves only here, so a stuck rider is still measured from the same spot and
        // turns again every 100 frames until it is at least 0.5 away.
        vold = vnew;
    }
}

void bikeAIv2::waypointTest() {
    if (eng::GameObject* point = waypointAt(index)) {
        distance = eng::distance(transform()->position(), point->transform().position());
        if (distance < distanceFindFromPoint) {
            index = nextWaypointIndex(index);
            // A waypoint reached during a turn still moves index on but leaves throttle and
            // steering as they are.
            if (!check_direction) {
                check_direction = true;
                // Against the waypoint just reached; after the wrap to 0, against waypoint 0.
                const float diff = yawOf(*transform()) - yawOf(waypointAt(index == 0 ? 0 : index - 1));
                if (bikeControl) {
                    bikeControl->forwardThrottle = kAiTurnThrottle;
                    bikeControl->steering = diff >= kSteerDeadBand ? -1.0f : diff <= -kSteerDeadBand ? 1.0f : 0.0f;
                }
            }
        }
    }
    // Turning goes on until the chain's last step, so every pass here starts one more chain.
    if (check_direction && index > 0) {
        eng::GameObject* previous = waypointAt(index - 1);
        const float diff = yawOf(*transform()) - yawOf(previous);
        if (previous && diff > -kAligned && diff < kAligned) {
            straightenTo(*transform(), bikeControl.get(), previous);
            if (bikeControl) bikeControl->forwardThrottle = kAiAlignedThrottle;
            invoke("straight", 0.3f);
        }
    }
}

// Each step looks the waypoint up afresh, so if index moves on during the chain, the later steps
// straighten to the newer waypoint.
void bikeAIv2::straight() {
    straightenTo(*transform(), bikeControl.get(), previousWaypoint(index));
    if (bikeControl) bikeControl->forwardThrottle = kAiStraightThrottle;
    invoke("straight2", 0.3f);
}

void bikeAIv2::straight2() {
    straightenTo(*transform(), bikeControl.get(), previousWaypoint(index));
    aiRandomThrottle(world(), bikeControl.get());
    invoke("straight3", 0.2f);
}

void bikeAIv2::straight3() {
    straightenTo(*transform(), bikeControl.get(), previousWaypoint(index));
    // Comes 0.8 s after the alignment that started the chain (0.3 + 0.3 + 0.2); the next waypoint
    // reached may steer again.
    check_direction = false;
}

void bikeAIv2::dont_change_my_rot() {
    // A failed aim ends the repetition, because only a successful one schedules the next.
    if (!aimNear(world(), *transform(), index, turnPoints_offset)) return;
    invoke("dont_change_my_rot", world().random().range(time_to_recover_MIN, time_to_recover_MAX));
}

ENG_COMPONENT(bikeAIv2, eng::Behaviour) {
    describeAiRiderFields(c);
    c.op("straight", &bikeAIv2::straight);
    c.op("straight2", &bikeAIv2::straight2);
    c.op("straight3", &bikeAIv2::straight3);
    c.op("dont_change_my_rot", &bikeAIv2::dont_change_my_rot);
}

}  // namespace game
