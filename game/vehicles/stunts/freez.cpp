/*
 * Lets the vehicle float between paired triggers. An entry trigger takes gravity away, gives the
 * body one turning push and shows the zone's camera and its object from use; the matching exit
 * trigger brings gravity back and hides both. The two zones share the camera but have colliders
 * and a use entry of their own.
 */
#include "game/vehicles/stunts/freez.h"

#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/levelflow/MissionHelpers.h"
#include "game/state/GameManager.h"

namespace game {

namespace {

constexpr float kSpinTorque = 15000.0f;  // times the step's time
constexpr float kFloatAngularDrag = 0.05f;
constexpr float kLandedMass = 1000.0f;

eng::Rigidbody* bodyOf(const eng::Ref<eng::GameObject>& g) { return g ? g->getComponent<eng::Rigidbody>() : nullptr; }

}  // namespace

void freez::enterZone(const eng::Ref<eng::GameObject>& zoneCollider, int shown) {
    eng::Rigidbody* rb = bodyOf(player);
    // A missing body skips the physics alone; the collider, camera and object are still switched.
    if (rb) rb->useGravity = false;
    setActive(zoneCollider, true);
    if (rb) {
        rb->angularDrag = kFloatAngularDrag;
        // Applied once per entry, scaled by that step's time: with a step of 0.02 s the torque is
        // 300.
        rb->addTorque(transform()->forward() * (kSpinTorque * time().deltaTime()));
    }
    setActive(camer, true);
    setActive(use[shown], true);
}

void freez::leaveZone(const eng::Ref<eng::GameObject>& exitCollider, const eng::Ref<eng::GameObject>& entryCollider,
                      int shown) {
    // Both colliders of the zone go off together, the exit's and the one that enterZone() switched
    // on.
    setActive(exitCollider, false);
    setActive(entryCollider, false);
    if (eng::Rigidbody* rb = bodyOf(player)) {
        rb->mass = kLandedMass;
        rb->useGravity = true;
        // Drops whatever constraints the body had, so it can move and turn on all axes after
        // landing.
        rb->constraints = eng::RigidbodyConstraints::None;
    }
    setActive(camer, false);
    setActive(use[shown], false);
}

void freez::onTriggerEnter(eng::Collider& other) {
    const eng::GameObject& zone = *other.gameObject();
    if (zone.compareTag("force")) {
        enterZone(coll, 0);
    } else if (zone.compareTag("force2")) {
        enterZone(coll2, 1);
    } else if (zone.compareTag("force1")) {
        leaveZone(coll1, coll, 0);
    } else if (zone.compareTag("force3")) {
        // The second zone's exit alone raises this shared flag.
        GameManager::Instance().down = true;
        leaveZone(coll3, coll2, 1);
    }
}

void freez::wait() { setActive(camer, false); }

ENG_COMPONENT(freez, eng::Behaviour) {
    c.field("player", &freez::player);
    c.field("camer", &freez::camer);
    c.field("coll", &freez::coll);
    c.field("coll1", &freez::coll1);
    c.field("coll2", &freez::coll2);
    c.field("coll3", &freez::coll3);
    c.field("use", &freez::use);
    c.op("wait", &freez::wait);
}

}  // namespace game
