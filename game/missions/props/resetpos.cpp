/*
 * The collision only raises check; update then writes the fixed local pose and lowers the flag, so
 * several hits before one update cause a single reset.
 */
#include "game/missions/props/resetpos.h"

#include "engine/core/Register.h"
#include "engine/physics/Collision.h"

namespace game {

namespace {
constexpr eng::Vec3 kPosition{-733.1417f, -56.12883f, -386.946f};
constexpr eng::Vec3 kAngles{-90.0f, -90.0f, -90.0f};
}  // namespace

void resetpos::onCollisionEnter(const eng::Collision& collision) {
    if (!check && collision.gameObject && collision.gameObject->compareTag("drmp")) check = true;
}

void resetpos::update() {
    if (!check) return;
    if (cars) {
        cars->transform().setLocalPosition(kPosition);
        cars->transform().setLocalEulerAngles(kAngles);
    }
    // Cleared even when cars is unset, so the request is dropped and not kept.
    check = false;
}

ENG_COMPONENT(resetpos, eng::Behaviour) {
    c.field("cars", &resetpos::cars);
    c.field("check", &resetpos::check);
}

}  // namespace game
