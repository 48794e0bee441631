/*
 * Walks a body in the direction of an input stick, taken relative to a camera when one is set.
 * Each fixed step reads the stick, turns the object toward it and sets the body's horizontal
 * velocity, leaving vertical motion to physics except where the feet are drawn down to nearby
 * ground. The walking flag from that step picks the animation clip in the frame update.
 */
#include "engine/packages/walker/Walker.h"

#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/core/Register.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

namespace {
constexpr float kFlat = 1e-4f;
constexpr int kMaxTriggersBelow = 8;  // triggers the ground probe looks through
constexpr float kProbeLift = 0.05f;   // the probe starts this far above the feet

// A direction flattened onto the ground, or zero when it points straight up or down.
Vec3 flat(Vec3 v) {
    v.y = 0.0f;
    const float len = glm::length(v);
    return len > kFlat ? v / len : Vec3(0.0f);
}
}  // namespace

// Null for a missing, disabled or kinematic body; fixedUpdate then still turns the object but sets
// no velocity.
Rigidbody* Walker::body() const {
    Rigidbody* rb = getComponent<Rigidbody>();
    return rb && rb->enabled() && !rb->isKinematic ? rb : nullptr;
}

void Walker::start() {
    // Keeps contacts from tipping the body over; turnToward sets the rotation through the
    // transform instead. Constraints already set stay.
    if (Rigidbody* rb = getComponent<Rigidbody>()) rb->constraints |= RigidbodyConstraints::FreezeRotation;
}

Vec3 Walker::stickDirection() const {
    const Input& in = world().service<Input>();
    Vec2 stick{in.getAxis(horizontalAxis), in.getAxis(verticalAxis)};
    const float len = glm::length(stick);
    if (len < deadZone || len <= 0.0f) return Vec3(0.0f);
    // Only longer sticks are shortened, so a diagonal of (1, 1) is no faster than straight ahead,
    // while a half-pushed stick keeps its 0.5 and walks at half speed.
    if (len > 1.0f) stick /= len;
    Vec3 fwd = axis::forward;
    if (const GameObject* cam = camera.get()) {
        const Transform& t = cam->transform();
        fwd = flat(t.forward());
        // A camera looking straight down: its top edge is "away".
        if (fwd == Vec3(0.0f)) fwd = flat(t.up());
        if (fwd == Vec3(0.0f)) fwd = axis::forward;
    }
    // Forward turned a quarter to the right: +z gives +x.
    const Vec3 right{fwd.z, 0.0f, -fwd.x};
    return right * stick.x + fwd * stick.y;
}

void Walker::turnToward(const Vec3& dir, float dt) {
    Transform& t = *transform();
    const Vec3 now = flat(t.forward());
    const float have = now == Vec3(0.0f) ? 0.0f : glm::degrees(std::atan2(now.x, now.z));
    const float want = glm::degrees(std::atan2(dir.x, dir.z));
    // Wraps the difference to the shorter way round: from 170 to -170 degrees, -340 + 540 = 200,
    // less 180 gives a turn of 20. The added 540 keeps fmod's input positive.
    float diff = std::fmod(want - have + 540.0f, 360.0f) - 180.0f;
    const float step = turnSpeed * dt;
    // A turnSpeed of 0 or less skips the limit and faces the new direction at once.
    if (turnSpeed > 0.0f && std::abs(diff) > step) diff = diff > 0.0f ? step : -step;
    // Rebuilt from the heading alone, which also removes any pitch or roll.
    t.setRotation(glm::angleAxis(glm::radians(have + diff), axis::up));
}

// Finds how far the ground lies below the feet, within groundSnap. The gap is negative when the
// surface is slightly above them, and is left unwritten when the result is false.
bool Walker::groundGap(float& gap) const {
    auto* physics = world().findService<PhysicsWorld>();
    if (!physics) return false;
    const Vec3 feet = transform()->position() - axis::up * footOffset;
    Vec3 from = feet + axis::up * kProbeLift;
    float reach = kProbeLift + groundSnap;
    // Triggers are not ground: look on past them.
    for (int k = 0; k < kMaxTriggersBelow && reach > 0.0f; ++k) {
        RaycastHit hit;
        if (!physics->raycast(from, -axis::up, hit, reach)) return false;
        const bool own = hit.collider && hit.collider->attachedRigidbody() == getComponent<Rigidbody>();
        if (!hit.collider || (!hit.collider->isTrigger && !own)) {
            gap = feet.y - hit.point.y;
            return true;
        }
        // Restarts just beyond the surface so the next ray doesn't meet it again; taking the same
        // length off reach keeps the probe's lowest point fixed.
        const float past = hit.distance + kFlat * 10.0f;
        from -= axis::up * past;
        reach -= past;
    }
    return false;
}

void Walker::fixedUpdate() {
    Rigidbody* rb = body();
    const float dt = time().deltaTime();
    direction_ = stickDirection();
    const float amount = glm::length(direction_);
    walking_ = amount > 0.0f;
    if (walking_) {
        // The length goes into amount, leaving a unit direction; the speed below multiplies it
        // back in.
        direction_ /= amount;
        turnToward(direction_, dt);
    }
    if (!rb) return;
    Vec3 v = rb->velocity();
    const Vec3 walk = direction_ * (speed * amount);
    // With the stick released the direction is zero, so the body stops sideways at once.
    v.x = walk.x;
    v.z = walk.z;
    // Down a slope or off a low step the feet follow the ground instead of
    // sailing on; a body that is rising (pushed up a slope) is left alone.
    float gap = 0.0f;
    // Closes the gap in one step: 0.02 over 0.02 s needs -1 m/s. The minimum keeps a fall that is
    // already faster.
    if (walking_ && dt > 0.0f && v.y <= 0.0f && groundGap(gap) && gap > kFlat) v.y = std::min(v.y, -gap / dt);
    rb->setVelocity(v);
}

void Walker::update() {
    Animation* anim = gameObject()->getComponentInChildren<Animation>();
    if (!anim || !anim->enabled()) return;
    const char* clip = walking_ ? "Walk" : "Idle";
    if (anim->getClip(clip)) anim->play(clip);
}

void Walker::onDisable() {
    walking_ = false;
    direction_ = Vec3(0.0f);
    if (Rigidbody* rb = body()) {
        Vec3 v = rb->velocity();
        // Only the horizontal motion stops; a falling body goes on falling.
        rb->setVelocity({0.0f, v.y, 0.0f});
    }
}

}  // namespace eng

ENG_COMPONENT_NAMED(eng::Walker, eng::Behaviour, "Walker") {
    c.field("horizontalAxis", &eng::Walker::horizontalAxis);
    c.field("verticalAxis", &eng::Walker::verticalAxis);
    c.field("camera", &eng::Walker::camera);
    c.field("speed", &eng::Walker::speed);
    c.field("turnSpeed", &eng::Walker::turnSpeed);
    c.field("deadZone", &eng::Walker::deadZone);
    c.field("footOffset", &eng::Walker::footOffset);
    c.field("groundSnap", &eng::Walker::groundSnap);
}
