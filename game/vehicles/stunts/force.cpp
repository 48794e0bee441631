/*
 * Answers a stunt vehicle's contacts. A collision tagged "force" pushes it sideways, a trigger
 * with that tag pushes it forward if its heading fits a push window, and a "slow" trigger lowers
 * the world's time scale until the delayed wait() restores it.
 */
#include "game/vehicles/stunts/force.h"

#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/state/GameManager.h"
#include "game/vehicles/stunts/StuntHelpers.h"
#include "game/vehicles/stunts/StuntTables.h"

namespace game {

void force::onCollisionEnter(const eng::Collision& c) {
    if (!c.gameObject || !c.gameObject->compareTag("force")) return;
    if (auto* rb = getComponent<eng::Rigidbody>()) rb->addForce(transform()->right() * stunts::kPushObjectForce);
}

void force::onTriggerEnter(eng::Collider& other) {
    eng::GameObject& zone = *other.gameObject();
    if (zone.compareTag("force")) {
        // The stored angles may run past a turn either way; the windows are read on 0 to 360.
        const float heading = eng::wrap360(transform()->eulerAngles().y);
        log().info("dvnjvn");
        log().infof("{}", heading);
        // A heading of 355 fits the window from 350 to 360 and 5 the one from 0 to 10; 45 fits
        // none, so no force is added.
        const stunts::HeadingWindow* window = stunts::pushWindow(heading);
        if (!window) return;
        if (auto* rb = getComponent<eng::Rigidbody>()) rb->addForce(transform()->forward() * stunts::kPushZoneForce);
        if (window->line) log().info(window->line);
    } else if (zone.compareTag("slow")) {
        stunts::setTimeScale(world(), stunts::kSlowZoneScale);
        // The delay counts game seconds: 0.35 of them at a scale of 0.1 last about 3.5 real
        // seconds.
        invoke("wait", stunts::kResumeDelay);
    }
}

void force::wait() {
    stunts::resumeTime(world());
    // With i_CurrentLevel at 1 the vehicle is also levelled, keeping just its local yaw.
    if (GameManager::Instance().i_CurrentLevel != 1) return;
    eng::Transform& t = *transform();
    t.setLocalEulerAngles({0.0f, t.localEulerAngles().y, 0.0f});
}

ENG_COMPONENT(force, eng::Behaviour) { c.op("wait", &force::wait); }

}  // namespace game
