/*
 * Slides a camera past its target by a step that is set once and then kept.
 */
#include "game/vehicles/cameras/camermovementt.h"

#include "engine/core/Register.h"
#include "engine/core/Transform.h"

namespace game {

namespace {
constexpr float kSlide = 2.5f;
}

// Replaces a speed stored in the scene: a first frame of 0.02 s gives 0.05.
void camermovementt::start() { speed = kSlide * time().deltaTime(); }

void camermovementt::update() {
    transform()->translate({speed, 0, 0});
    if (target) transform()->lookAt(target->position());
}

ENG_COMPONENT(camermovementt, eng::Behaviour) {
    c.field("speed", &camermovementt::speed);
    c.field("target", &camermovementt::target);
}

}  // namespace game
