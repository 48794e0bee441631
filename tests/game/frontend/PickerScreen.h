#pragma once
// One screen of the selection scene loaded from its fixture under
// tests/data/frontend/, in a world whose build list has stand-ins for the main
// menu and the gameplay scene, so that a load can be watched. Without the
// gameplay stand-in a load of it fails and the screen stays, which lets a
// loading bar be watched to its end.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "support/TestWorld.h"

namespace picker_test {

// 1/64 s is exact in binary, so waits of 0.1 s, 2 s and 5 s land on known frames.
inline constexpr float kFrame = 1.0f / 64.0f;

struct PickerScreen : ::testing::Test {
    test::TempDir dir;
    std::unique_ptr<eng::World> w;

    void SetUp() override;
    void TearDown() override;

    // Loads the fixture; nothing has started yet, so prefs and the shared state can still be set.
    void open(const std::string& fixture, bool withGameplay = true);
    // Seeds the lock table as a first run does: level 1 open, 2 to 30 locked.
    void seedLocks();
    void setLocked(int level, bool locked);

    template <class C>
    C& screen(const std::string& name) {
        C* c = obj(name)->getComponent<C>();
        if (!c) throw std::runtime_error("no screen on " + name);
        return *c;
    }

    // By "Root/Child/..." path, inactive objects included; null when missing.
    eng::GameObject* obj(const std::string& path) const;
    bool active(const std::string& path) const;
    bool logged(const std::string& line) const;
    int scene() const { return w->activeSceneIndex(); }

    void frame() { w->frame(kFrame); }
    void step(float seconds) { test::run(*w, seconds, kFrame); }
    // A player's tap on a button, and the frame that handles it.
    void tap(const std::string& path);
};

}  // namespace picker_test
