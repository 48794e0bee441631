/*
 * Fixes the step once at the start, then slides before it aims, so each frame's view is taken from
 * the new position.
 */
#include "game/vehicles/cameras/camermove.h"

#include "engine/core/Register.h"
#include "engine/core/Transform.h"

namespace game {

void camermove::start() { speed *= time().deltaTime(); }

void camermove::update() {
    transform()->translate({speed, 0, 0});
    if (traget) transform()->lookAt(traget->position());
}

ENG_COMPONENT(camermove, eng::Behaviour) {
    c.field("speed", &camermove::speed);
    c.field("traget", &camermove::traget);
}

}  // namespace game
