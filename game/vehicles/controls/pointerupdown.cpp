/*
 * Writes only `up`, leaving the companion flag `down` as it is, unlike `writeHoldFlags`, which
 * sets the pair together.
 */
#include "game/vehicles/controls/pointerupdown.h"

#include "engine/core/Register.h"
#include "game/state/GameManager.h"

namespace game {

void pointerupdown::down() { GameManager::Instance().up = true; }
void pointerupdown::up() { GameManager::Instance().up = false; }

ENG_COMPONENT(pointerupdown, eng::Behaviour) {
    c.op("down", &pointerupdown::down);
    c.op("up", &pointerupdown::up);
}

}  // namespace game
