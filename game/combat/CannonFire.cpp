/*
 * Launches a cannonball when the "Fire" operation arrives: the template is instantiated at the
 * muzzle, pushed, and given its removal time. The body and the sound are optional, and a missing
 * one skips only its own step.
 */
#include "game/combat/CannonFire.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Register.h"
#include "engine/physics/Rigidbody.h"
#include "game/state/GameManager.h"

namespace game {

namespace {
constexpr int kCannonMode = 2;
}

void CannonFire::Fire() {
    if (GameManager::Instance().i != kCannonMode || !cannonball || !muzzle) return;
    eng::GameObject* ball = world().instantiate(*cannonball, muzzle->position(), muzzle->rotation());
    if (!ball) return;
    // The ball was created with the muzzle's rotation, so its local z is the muzzle's forward
    // axis.
    if (auto* rb = ball->getComponent<eng::Rigidbody>()) rb->addRelativeForce({0.0f, 0.0f, force});
    world().destroy(ball, life);
    if (auto* source = gameObject()->getComponent<eng::AudioSource>()) source->play();
    log().info("cannon fired");
}

ENG_COMPONENT(CannonFire, eng::Behaviour) {
    c.field("cannonball", &CannonFire::cannonball);
    c.field("muzzle", &CannonFire::muzzle);
    c.field("force", &CannonFire::force);
    c.field("life", &CannonFire::life);
    c.op("Fire", &CannonFire::Fire);
}

}  // namespace game
