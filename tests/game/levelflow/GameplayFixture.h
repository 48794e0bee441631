#pragma once
// Scene 2 (scenes/gameplay.json) in a fresh world, for one level at a time.
#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "engine/core/World.h"
#include "game/levelflow/GameController.h"
#include "game/state/GameManager.h"
#include "support/TestWorld.h"

namespace levelflow_test {

// 1/64 s is exact in binary, so waits and counts of frames add up without drift.
inline constexpr float kFrame = 1.0f / 64.0f;

struct Gameplay : ::testing::Test {
    std::unique_ptr<eng::World> w;

    void SetUp() override;
    void TearDown() override;

    // Loads the gameplay scene for `level` and runs its first frame (the set-up).
    // The scene's own press of the briefing's OK is taken away, so tests press it.
    void load(int level);
    // A sound manager kept across loads, with vibration on, so that every
    // complete or fail cue counts one vibration.
    void addSoundManager();
    int cues() const;

    game::GameController& gc();
    game::GameManager& gm() { return game::GameManager::Instance(); }
    // By name, inactive objects included.
    eng::GameObject* obj(std::string_view name) const;
    eng::GameObject* control(int k) { return gc().controls.at(k); }
    static float scaleOf(const eng::GameObject* g) { return g->transform().localScale().x; }
    static eng::Vec3 local(const eng::GameObject* g) { return g->transform().localPosition(); }
    // How many of the four head-up parts are on (three renderers and the pause button).
    int hudParts() const;

    void frame() { w->frame(kFrame); }
    void step(float seconds) { test::run(*w, seconds, kFrame); }
};

}  // namespace levelflow_test
