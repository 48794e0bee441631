/*
 * Turns by 180 times the frame time, so half a second gives 90 degrees.
 */
#include "game/effects/StopRotation.h"

#include "engine/core/Register.h"

namespace game {

void StopRotation::update() {
    transform()->rotate({0, 180 * time().deltaTime(), 0});
}

ENG_COMPONENT(StopRotation, eng::Behaviour) {}

}  // namespace game
