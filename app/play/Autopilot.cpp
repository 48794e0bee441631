/*
 * Steers a vehicle to the step's target by feedback: each call to drive() reads the position and
 * heading, works out throttle, brake and steering, and hands them to apply(), which passes them on
 * to on-screen buttons or to the input axes and tilt. One object serves one step, and the vehicle,
 * the measured speed and the arrival flag carry over from call to call. Angles are in degrees,
 * speeds in metres per second, and distances are taken on the ground plane, without height.
 */
#include "play/Autopilot.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/packages/vehicles/BikeController.h"
#include "engine/packages/vehicles/CarController.h"
#include "engine/packages/vehicles/CarSettings.h"
#include "engine/packages/vehicles/DriveControls.h"
#include "play/Fingers.h"
#include "play/Screen.h"

namespace play {

namespace {
constexpr float kFullLockAngle = 25.0f;  // degrees off the aim point for full lock
constexpr float kComfortDecel = 3.0f;    // m/s² the autopilot plans its stops with
constexpr float kTurnSpeed = 4.0f;       // m/s when the aim point is well off the nose
constexpr float kStoppedSpeed = 0.3f;    // m/s
constexpr float kPressAt = 0.3f;         // input level at which a button is held
constexpr double kSpeedWindow = 0.1;     // game seconds over which the speed is read

// 0 along +z and 90 along +x, which is why x comes first in atan2. The step's heading is compared
// on the same scale.
float headingOf(const eng::Vec3& v) { return glm::degrees(std::atan2(v.x, v.z)); }

// Brings an angle into the range from -180 up to but not including 180, so that a difference takes
// the short way round: 350 becomes -10 and -190 becomes 170. fmod keeps the sign of its input,
// hence the extra 360 for negatives.
float wrap180(float a) {
    a = std::fmod(a + 180.0f, 360.0f);
    return (a < 0 ? a + 360.0f : a) - 180.0f;
}

template <class T>
eng::GameObject* firstDriven(eng::World& world) {
    for (T* v : world.findObjectsOfType<T>())
        if (v->isActiveAndEnabled()) return v->gameObject();
    return nullptr;
}
}  // namespace

// The step and the fingers are kept by reference and must outlive this object.
Autopilot::Autopilot(eng::World& world, Fingers& fingers, const Step& step)
    : world_(world), fingers_(fingers), step_(step) {}

// A vehicle once found is kept for the later calls. One named in the step must exist and be
// active; without a name an active car is taken before a bike.
bool Autopilot::findVehicle(std::string& why) {
    if (vehicle_) return true;
    eng::GameObject* g = nullptr;
    if (!step_.vehicle.empty()) {
        g = findPath(world_, step_.vehicle);
        if (!g || !g->activeInHierarchy()) {
            why = fmt::format("the vehicle \"{}\" is {}", step_.vehicle, g ? "inactive" : "missing");
            return false;
        }
    } else {
        g = firstDriven<eng::CarController>(world_);
        if (!g) g = firstDriven<eng::BikeController>(world_);
        if (!g) {
            why = "there is no vehicle to drive";
            return false;
        }
    }
    // Without named buttons, apply() writes only the car package's axes and the tilt. Failing here
    // gives a clear message at once instead of a timeout beside a vehicle that never moves.
    if (!step_.buttons.any() && !g->getComponent<eng::CarController>()) {
        why = fmt::format("\"{}\" is not driven by the car package's axes: name its on-screen \"buttons\"", g->name());
        return false;
    }
    vehicle_ = g;
    return true;
}

std::string Autopilot::whereabouts() const {
    const eng::GameObject* g = vehicle_.get();
    if (!g) return "no vehicle";
    const eng::Vec3 p = g->transform().position();
    return fmt::format("\"{}\" at [{:.1f}, {:.1f}, {:.1f}] heading {:.0f}, {:.1f} m from the target, {:.1f} km/h",
                       g->name(), p.x, p.y, p.z, headingOf(g->transform().forward()),
                       glm::length(eng::Vec2(step_.vec.x - p.x, step_.vec.z - p.z)), speed_ * 3.6f);
}

Autopilot::State Autopilot::drive(std::string& why) {
    if (!findVehicle(why)) return State::Failed;
    eng::GameObject* g = vehicle_.get();
    if (!g || !g->activeInHierarchy()) {
        why = "the vehicle went away";
        return State::Failed;
    }
    const eng::Transform& t = g->transform();
    const eng::Vec3 pos = t.position();
    const eng::Vec3 fwd = t.forward();
    // The body moves on physics steps, not every frame: read the speed over a
    // short stretch of game time.
    const double now = world_.time().timeExact();
    // The first call only records a starting point, so speed_ stays 0 until 0.1 s of game time has
    // passed.
    if (!lastPos_) {
        lastPos_ = pos;
        lastTime_ = now;
    } else if (now - lastTime_ >= kSpeedWindow) {
        // The movement is projected on the heading: rolling backwards gives a negative speed, and
        // sliding sideways adds nothing.
        speed_ = glm::dot(pos - *lastPos_, fwd) / static_cast<float>(now - lastTime_);
        lastPos_ = pos;
        lastTime_ = now;
    }

    const eng::Vec2 here(pos.x, pos.z), target(step_.vec.x, step_.vec.z);
    const float dist = glm::length(target - here);
    const float heading = headingOf(fwd);
    const bool headingOk = !step_.heading || std::abs(wrap180(*step_.heading - heading)) <= step_.headingTolerance;
    // Stays set: a vehicle that rolls out of the radius while braking still counts as arrived and
    // does not turn back.
    if (dist <= step_.radius && headingOk) arrived_ = true;

    Inputs in;
    if (arrived_) {
        if (!step_.stop || std::abs(speed_) < kStoppedSpeed) {
            letGo();
            return State::Arrived;
        }
        in.brake = 1.0f;
        apply(in);
        return State::Driving;
    }

    // With a heading to arrive on, aim at a point behind the target along it,
    // so that the vehicle comes in straight.
    eng::Vec2 aim = target;
    if (step_.heading) {
        const float h = glm::radians(*step_.heading);
        const eng::Vec2 along(std::sin(h), std::cos(h));
        const float lead = std::min(dist * 0.5f, 15.0f);
        // 20 m out, the aim point lies 10 m behind the target; from 30 m on it stays 15 m behind.
        // It closes up to the target as the distance shrinks. Inside the radius, with only the
        // heading still wrong, the target itself is the aim.
        if (dist > step_.radius) aim = target - along * lead;
    }
    const eng::Vec2 to = aim - here;
    // An aim point almost under the vehicle gives no usable direction, so the wheel is kept
    // straight.
    const float off = glm::length(to) > 1e-3f ? wrap180(headingOf({to.x, 0, to.y}) - heading) : 0.0f;
    // 10 degrees off gives 0.4 of full lock; 25 or more gives all of it.
    in.steer = std::clamp(off / kFullLockAngle, -1.0f, 1.0f);

    const float cruise = step_.speed / 3.6f;
    // The speed from which kComfortDecel can still stop in the distance left, sqrt(2ad), counted
    // up to half the radius. 20 m out with a radius of 4, that is sqrt(2 * 3 * 18), about 10.4
    // m/s.
    float wanted = std::min(cruise, std::sqrt(2.0f * kComfortDecel * std::max(0.0f, dist - step_.radius * 0.5f)));
    if (std::abs(off) > 45.0f) wanted = std::min(wanted, kTurnSpeed);
    wanted = std::max(wanted, 1.0f);  // keep creeping in
    // 1 m/s too slow gives a throttle of 0.7. From the wanted speed to 0.5 m/s above it neither
    // pedal is used, which keeps them from alternating.
    if (speed_ < wanted) in.throttle = std::clamp((wanted - speed_) * 0.5f + 0.2f, 0.0f, 1.0f);
    else if (speed_ > wanted + 0.5f && speed_ > 1.0f) in.brake = std::clamp((speed_ - wanted) * 0.3f, 0.0f, 1.0f);
    apply(in);
    return State::Driving;
}

// Touches the screen only when the state has to change. A press that finds no control is no error
// here: isPressing stays false, so the next call tries again.
void Autopilot::hold(const std::string& path, bool on) {
    if (path.empty() || on == fingers_.isPressing(path)) return;
    std::string why;
    if (on) fingers_.press(path, "", why);
    else fingers_.release(path);
}

void Autopilot::apply(const Inputs& in) {
    const eng::CarSettings& s = world_.service<eng::CarSettings>();
    // Named buttons shut out the pedal and steering axes. Steering then goes to the left and right
    // buttons if either is named, else to the wheel, else to the tilt when the settings steer by
    // it.
    if (step_.buttons.any()) {
        const DriveButtons& b = step_.buttons;
        hold(b.throttle, in.throttle >= kPressAt);
        hold(b.brake, in.brake >= kPressAt);
        if (!b.left.empty() || !b.right.empty()) {
            hold(b.left, in.steer <= -kPressAt);
            hold(b.right, in.steer >= kPressAt);
        } else if (!b.wheel.empty()) {
            turnWheel(in.steer);
        } else if (s.steerByTilt) {
            tilt(in.steer);
        }
        return;
    }
    eng::Input& input = world_.service<eng::Input>();
    input.setAxis(eng::CarSettings::kThrottleAxis, in.throttle);
    input.setAxis(eng::CarSettings::kBrakeAxis, in.brake);
    if (s.steerByTilt) {
        tilt(in.steer);
    } else {
        input.setAxis(s.steerWithWheel ? eng::CarSettings::kWheelAxis : eng::CarSettings::kSteerAxis, in.steer);
    }
}

// Only x is replaced; the other parts of the current acceleration are kept.
void Autopilot::tilt(float steer) {
    eng::Input& input = world_.service<eng::Input>();
    eng::Vec3 a = input.acceleration();
    a.x = steer * world_.service<eng::CarSettings>().tiltForFullLock;
    input.setAcceleration(a);
}

void Autopilot::turnWheel(float steer) {
    const std::string& path = step_.buttons.wheel;
    if (!fingers_.isPressing(path)) {
        // The finger goes down this frame and moves from the next, so that the
        // wheel takes hold where the finger landed.
        std::string why;
        fingers_.press(path, "", why);
        return;
    }
    // As far sideways as the wheel wants for that much lock.
    const eng::GameObject* g = findPath(world_, path);
    const auto* wheel = g ? g->getComponent<eng::SteeringWheel>() : nullptr;
    const float fullLock = wheel ? wheel->dragForFullLock : 150.0f;
    // The offset counts from where the finger landed, not from its last place: with 150 pixels for
    // full lock, half lock is 75 pixels however often this runs.
    fingers_.slide(path, {steer * fullLock, 0.0f});
}

// The counterpart of apply(). Pressed buttons are lifted one by one, and hold() skips the unnamed
// ones; on the axes, zero inputs are enough.
void Autopilot::letGo() {
    if (step_.buttons.any()) {
        const DriveButtons& b = step_.buttons;
        for (const std::string* p : {&b.throttle, &b.brake, &b.left, &b.right, &b.wheel}) hold(*p, false);
        if (b.left.empty() && b.right.empty() && b.wheel.empty() && world_.service<eng::CarSettings>().steerByTilt)
            tilt(0.0f);
        return;
    }
    apply(Inputs{});
}

}  // namespace play
