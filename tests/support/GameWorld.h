#pragma once
// A fresh world for a game test, with the game state reset before and after.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "game/state/GameManager.h"
#include "support/TestWorld.h"

namespace test {

struct GameWorld : ::testing::Test {
    std::unique_ptr<eng::World> w;

    void SetUp() override {
        game::GameManager::ResetForTests();
        w = makeWorld();
    }
    void TearDown() override {
        w.reset();
        game::GameManager::ResetForTests();
    }
    game::GameManager& gm() { return game::GameManager::Instance(); }
};

}  // namespace test
