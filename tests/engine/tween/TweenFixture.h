/*
 * Gives each tween test its own world, with shorthands for making objects, running frames of a
 * fixed length and reading back positions and angles.
 */
#pragma once
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/core/World.h"
#include "engine/tween/TweenService.h"
#include "support/TestWorld.h"

namespace test {

// A frame of 1/64 s is exact in binary, so run lengths add up without drift.
inline constexpr float kStep = 1.0f / 64.0f;

struct TweenTest : ::testing::Test {
    std::unique_ptr<eng::World> w = makeWorld();

    eng::GameObject* make(const char* name = "o", eng::Vec3 local = {0, 0, 0}, eng::GameObject* parent = nullptr) {
        eng::GameObject* g = w->createObject(name, parent);
        g->transform().setLocalPosition(local);
        return g;
    }
    void step(float seconds) { run(*w, seconds, kStep); }
    static float x(const eng::GameObject* g) { return g->transform().localPosition().x; }
    static float angleX(const eng::GameObject* g) { return g->transform().localEulerAngles().x; }
    // Before a service exists the count is 0, so a test can ask without having started a tween.
    std::size_t live() const {
        auto* s = w->findService<eng::TweenService>();
        return s ? s->count() : 0;
    }
};

}  // namespace test
