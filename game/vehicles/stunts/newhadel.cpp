/*
 * Gives the vehicle a fixed spin about the y axis when it hits an object tagged "jump". Setting
 * the angular velocity replaces the turning it had, where a torque would add to it.
 */
#include "game/vehicles/stunts/newhadel.h"

#include "engine/core/Register.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/core/GameObject.h"

namespace game {

namespace {
constexpr eng::Vec3 kJumpSpin{0.0f, 20.0f, 0.0f};  // radians a second
}

void newhadel::onCollisionEnter(const eng::Collision& c) {
    if (!c.gameObject || !c.gameObject->compareTag("jump")) return;
    if (auto* rb = getComponent<eng::Rigidbody>()) rb->setAngularVelocity(kJumpSpin);
}

ENG_COMPONENT(newhadel, eng::Behaviour) {}

}  // namespace game
