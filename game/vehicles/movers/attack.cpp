#include "game/vehicles/movers/attack.h"

#include "engine/anim/Animation.h"
#include "engine/core/Register.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "game/levelflow/MissionHelpers.h"

namespace game {

namespace {
constexpr float kChargeSpeed = 3.0f;  // units a second
constexpr float kCatchDelay = 1.0f;
}  // namespace

void attack::start() {
    speed = kChargeSpeed;
    check = false;
}

void attack::fixedUpdate() {
    if (check) return;
    transform()->translate({0, 0, speed * time().deltaTime()});
    if (Target) transform()->lookAt(Target->position());
}

void attack::onCollisionEnter(const eng::Collision& collision) {
    eng::GameObject* other = collision.gameObject;
    if (!other || !other->compareTag("myCar")) return;
    // A vehicle without a rigid body is not held, but the charge still ends.
    setKinematic(eng::Ref<eng::GameObject>(other), true);
    check = true;
    if (auto* anim = getComponent<eng::Animation>(); anim && anim->getClip("Attack")) anim->play("Attack");
    speed = 0.0f;
    invoke("wait", kCatchDelay);
}

// The fail guard's caught form: nothing over a won, paused or timed-out level.
void attack::wait() { levelFailGuard(world(), FailGuard::caught); }

ENG_COMPONENT(attack, eng::Behaviour) {
    c.field("Target", &attack::Target);
    c.field("speed", &attack::speed);
    c.field("check", &attack::check);
    c.op("wait", &attack::wait);
}

}  // namespace game
