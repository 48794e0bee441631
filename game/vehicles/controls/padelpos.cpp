/*
 * Sets the local position once, replacing whatever the scene gave it.
 */
#include "game/vehicles/controls/padelpos.h"

#include "engine/core/Register.h"

namespace game {

void padelpos::start() { transform()->setLocalPosition({0.0082f, -0.154f, 0.71f}); }

ENG_COMPONENT(padelpos, eng::Behaviour) {}

}  // namespace game
