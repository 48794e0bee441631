#pragma once
// The world the gameplay benchmarks time: scene 2 with level 1 past its
// briefing and its clock running, from a fresh game state.
#include <memory>

#include "engine/core/World.h"
#include "game/frontend/MobAdsNetwork.h"
#include "game/frontend/SoundsManager.h"
#include "game/levelflow/GameController.h"
#include "game/state/GameManager.h"

namespace bench {

inline bool levelClockRunning(const eng::World& w) {
    const game::GameManager& gm = game::GameManager::Instance();
    return gm.b_IsTimeEnable && !gm.b_IsGameOver && w.time().timeScale() > 0.0f;
}

// The scene waits at the briefing for the player: its OK is pressed here, as the tests do.
// Null when scene 2 does not load.
inline std::unique_ptr<eng::World> runningLevelWorld() {
    // The game's shared state outlives a world: start each run from a fresh one.
    game::GameManager::ResetForTests();
    game::SoundsManager::ResetForTests();
    game::MobAdsNetwork::ResetForTests();
    eng::WorldConfig c;
    c.prefsPath = ":memory:";
    auto w = std::make_unique<eng::World>(c);
    if (!w->loadSceneNow(2)) return nullptr;
    constexpr float dt = 1.0f / 60.0f;
    for (int i = 0; i < 60; ++i) w->frame(dt);
    eng::GameObject* gamePlay = w->find("GamePlay");
    auto* controller = gamePlay ? gamePlay->getComponent<game::GameController>() : nullptr;
    if (!controller) return w;
    controller->okbtn();
    for (int i = 0; i < 60 * 10 && !levelClockRunning(*w); ++i) w->frame(dt);
    for (int i = 0; i < 60; ++i) w->frame(dt);
    return w;
}

}  // namespace bench
