#pragma once
// A small selection scene built in code: the mode and environment screen with
// its panels and named buttons, and the level picker with its pages, buttons,
// previews, locks and glow frames. Scenes 0 to 3 are empty stand-ins, so that a
// load can be watched without leaving for the real game.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "game/frontend/levelselection.h"
#include "game/frontend/modeselection.h"
#include "game/state/GameManager.h"
#include "support/TestWorld.h"

namespace frontend_test {

// 1/64 s is exact in binary, so waits of 0.1 s, 0.5 s and 1 s land on known frames.
inline constexpr float kFrame = 1.0f / 64.0f;

struct Selection : ::testing::Test {
    test::TempDir dir;
    std::unique_ptr<eng::World> w;
    game::modeselection* ms = nullptr;
    game::levelselection* ls = nullptr;
    eng::GameObject* modePanel = nullptr;
    eng::GameObject* sparePanel = nullptr;
    eng::GameObject* levelPanel = nullptr;

    void SetUp() override;
    void TearDown() override;

    // The world, with the ads glue's settings (answers after 0.1 s) when `ads` is set.
    void makeWorld(bool ads = false);
    // The mode screen and the (disabled) level picker on the level panel. Nothing has started yet.
    void build();
    // Seeds the lock table as a first run does: level 1 open, 2 to 30 locked.
    void seedLocks();

    game::GameManager& gm() { return game::GameManager::Instance(); }
    eng::Prefs& prefs() { return w->prefs(); }
    // By name, inactive objects included.
    eng::GameObject* obj(const std::string& name) const;
    bool active(const std::string& name) const;
    bool buttonOn(const eng::GameObject* g) const;
    static float scaleOf(const eng::GameObject* g) { return g->transform().localScale().x; }
    static float xOf(const eng::GameObject* g) { return g->transform().localPosition().x; }
    float clipWidth(const std::string& name) const;
    bool logged(const std::string& line) const;

    void frame() { w->frame(kFrame); }
    void step(float seconds) { test::run(*w, seconds, kFrame); }
    // Enables the level picker on its panel and runs the frame in which it starts.
    void startPicker();
};

}  // namespace frontend_test
