#pragma once
// A world for the vehicle screens and the level map: scenes 0 to 3 are empty
// stand-ins (so a load can be watched), and one screen's fixture file from
// tests/data/frontend is loaded on top.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "game/state/GameManager.h"
#include "support/TestWorld.h"

namespace frontend_test {

std::string frontendData();

struct VehicleScreens : ::testing::Test {
    // 1/64 s is exact in binary, so 3 s notices end on a known frame.
    static constexpr float kFrame = 1.0f / 64.0f;

    test::TempDir dir;
    std::unique_ptr<eng::World> w;

    void SetUp() override;
    void TearDown() override;

    // `settings` is written as the data folder's settings.json when given.
    void makeWorld(const std::string& settings = "");
    // Loads tests/data/frontend/<file>; its behaviours start with the next frame.
    void load(const std::string& file);

    game::GameManager& gm() { return game::GameManager::Instance(); }
    eng::Prefs& prefs() { return w->prefs(); }
    // "Root/Child/..." by names, inactive objects included.
    eng::GameObject* obj(const std::string& path) const;
    bool on(const std::string& path) const;
    bool usable(const std::string& path) const;
    // Log lines written since `mark` (a count of lines taken before).
    std::size_t mark() const;
    bool loggedSince(std::size_t from, const std::string& line) const;
    int countSince(std::size_t from, const std::string& line) const;

    void frame() { w->frame(kFrame); }
    void step(float seconds) { test::run(*w, seconds, kFrame); }
};

}  // namespace frontend_test
