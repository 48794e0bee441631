/*
 * Sets the position relative to the parent once, at start, and not again.
 */
#include "game/effects/downpos.h"

#include "engine/core/Register.h"

namespace game {

void downpos::start() { transform()->setLocalPosition({2.46f, -0.452f, 1.514f}); }

ENG_COMPONENT(downpos, eng::Behaviour) {}

}  // namespace game
