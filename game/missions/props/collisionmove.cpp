/*
 * Snaps the gate between two local poses while a tagged object stays in contact. The decision uses
 * the world yaw but the poses are written as local angles, so the thresholds match the poses only
 * under a parent that adds no yaw.
 */
#include "game/missions/props/collisionmove.h"

#include "engine/core/Math.h"
#include "engine/core/Register.h"
#include "engine/physics/Collision.h"

namespace game {

namespace {
constexpr eng::Vec3 kOpen{0.0f, 90.0f, 0.0f};
constexpr eng::Vec3 kShut{0.0f, 0.0f, 0.0f};
constexpr float kHinge = 90.0f;
constexpr float kSwungPast = 120.0f;
}  // namespace

float collisionmove::yaw() const { return eng::wrap360(transform()->eulerAngles().y); }

void collisionmove::onCollisionStay(const eng::Collision& collision) {
    const eng::GameObject* other = collision.gameObject;
    if (!other) return;
    eng::Transform& t = *transform();
    if (other->compareTag("move")) {
        // Two separate tests: the second reads the yaw the first may have set.
        if (yaw() > kHinge) t.setLocalEulerAngles(kOpen);
        if (yaw() < kHinge) t.setLocalEulerAngles(kShut);
    } else if (other->compareTag("win")) {
        // Read once, so a step makes at most one change: 30 opens, 150 shuts, 90 to 120 stays.
        const float y = yaw();
        if (y < kHinge) t.setLocalEulerAngles(kOpen);
        else if (y > kSwungPast) t.setLocalEulerAngles(kShut);
    }
}

ENG_COMPONENT(collisionmove, eng::Behaviour) {}

}  // namespace game
