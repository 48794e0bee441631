#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {

class Rigidbody;

// A person on foot worked by two input axes (the on-screen joystick's).
// Stick up walks away from `camera` and stick right walks to the camera's
// right, both along the ground; without a camera, up walks along the world's
// +z. It walks on the Rigidbody of its own object (a capsule, usually),
// turning its heading toward the way it walks and leaving gravity and
// collisions to the physics, so that it meets the level's triggers like any
// body; on the way down a slope or a step it keeps its feet on the ground.
// The body's rotation is frozen so that it never tips over. When its object
// or a child carries an Animation with a "Walk" or "Idle" clip, that clip
// plays while it walks or stands.
class Walker : public Behaviour {
public:
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    Ref<GameObject> camera;
    float speed = 2.5f;        // m/s at full stick
    float turnSpeed = 540.0f;  // degrees a second toward the way it walks
    float deadZone = 0.1f;     // a shorter stick stands still
    float footOffset = 1.0f;   // from the object's origin down to its feet
    float groundSnap = 0.4f;   // how far below its feet it still follows the ground

    bool walking() const { return walking_; }
    // The way it walks this step (unit, along the ground), or zero while it stands.
    Vec3 walkDirection() const { return direction_; }

    void start() override;
    void fixedUpdate() override;
    void update() override;
    void onDisable() override;

private:
    Vec3 stickDirection() const;
    void turnToward(const Vec3& dir, float dt);
    // Metres from the feet down to the solid ground below, if within reach.
    bool groundGap(float& gap) const;
    Rigidbody* body() const;

    bool walking_ = false;
    Vec3 direction_{0, 0, 0};
};

}  // namespace eng
