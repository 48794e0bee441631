/*
 * Adds the joystick axes to two orbit angles each frame, then turns and places the camera from
 * them. The angles stay in x and y between frames, so their scene values set the starting view.
 * Without a target the angles stand still and the cursor is shown.
 */
#include "game/vehicles/cameras/MouseOrbit2.h"

#include "engine/core/Register.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace game {

namespace {
constexpr float kTurnRate = 4.0f;
constexpr float kHeight = 16.0f;
}  // namespace

float MouseOrbit2::ClampAngle(float angle, float min, float max) {
    // With limits -20 and 80, 400 folds to 40 and passes, while 800 folds to 440 and is cut to 80.
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    if (angle < min) return min;
    if (angle > max) return max;
    return angle;
}

void MouseOrbit2::lateUpdate() {
    eng::Input& in = world().service<eng::Input>();
    // The joystick writes these names, spelt so.
    const float horizontal = in.getAxis("Horizontl");
    const float vertical = in.getAxis("Verticl");
    if (!target) {
        in.setCursorVisible(true);
        return;
    }
    const float dt = time().deltaTime();
    x += horizontal * dt * kTurnRate;
    y -= vertical * dt * kTurnRate;
    y = ClampAngle(y, yMinLimit, yMaxLimit);
    const eng::Vec3 euler{y, x - 90.0f, 0.0f};
    eng::Transform& t = *transform();
    t.setEulerAngles(euler);
    // The offset is turned by the same angles as the camera, so the height of 16 tilts with the
    // pitch too.
    t.setPosition(target->position() + eng::eulerToQuat(euler) * eng::Vec3(0, kHeight, -distance));
}

ENG_COMPONENT(MouseOrbit2, eng::Behaviour) {
    c.field("target", &MouseOrbit2::target);
    c.field("distance", &MouseOrbit2::distance);
    c.field("yMinLimit", &MouseOrbit2::yMinLimit);
    c.field("yMaxLimit", &MouseOrbit2::yMaxLimit);
    c.field("x", &MouseOrbit2::x);
    c.field("y", &MouseOrbit2::y);
}

}  // namespace game
