/*
 * Scales the turn by frame time: a frame of 0.02 seconds gives 3.6 degrees.
 */
#include "game/effects/TyreRotation.h"

#include "engine/core/Register.h"

namespace game {

void TyreRotation::update() {
    transform()->rotate({180 * time().deltaTime(), 0, 0});
}

ENG_COMPONENT(TyreRotation, eng::Behaviour) {}

}  // namespace game
