/*
 * Creates the shared state on first use and returns that same object until a reset.
 */
#include "game/state/GameManager.h"

namespace game {

std::unique_ptr<GameManager> GameManager::instance;

GameManager& GameManager::Instance() {
    if (!instance) instance.reset(new GameManager());
    return *instance;
}

// References taken from Instance() before this call dangle after it.
void GameManager::ResetForTests() { instance.reset(); }

}  // namespace game
