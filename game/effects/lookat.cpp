/*
 * Steps sideways and then turns to the target, so the next step again runs across the line between
 * them.
 */
#include "game/effects/lookat.h"

#include "engine/core/Register.h"

namespace game {

void lookat::update() {
    transform()->translate({speed * time().deltaTime(), 0, 0});
    // With no target the heading stays as it is, and the path is a straight line.
    if (target) transform()->lookAt(*target);
}

ENG_COMPONENT(lookat, eng::Behaviour) {
    c.field("target", &lookat::target);
    c.field("speed", &lookat::speed);
}

}  // namespace game
