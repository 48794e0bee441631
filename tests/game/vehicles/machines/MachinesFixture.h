#pragma once
// A bare world for the machines' hold buttons: objects made by hand, the
// shared state fresh, frames of 1/64 s (exact in binary, so runs add up).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/tween/TweenService.h"
#include "game/state/GameManager.h"
#include "support/GameWorld.h"
#include "support/TestWorld.h"

namespace machines_test {

inline constexpr float kFrame = 1.0f / 64.0f;

struct Machines : test::GameWorld {
    eng::GameObject* make(const std::string& name, eng::GameObject* parent = nullptr) {
        return w->createObject(name, parent);
    }
    eng::GameObject* part(const std::string& name, eng::Vec3 angles, eng::GameObject* parent = nullptr) {
        eng::GameObject* g = make(name, parent);
        g->transform().setLocalEulerAngles(angles);
        return g;
    }
    void step(float seconds) { test::run(*w, seconds, kFrame); }
    void frame() { w->frame(kFrame); }

    void holdFlags(bool up, bool down) {
        gm().up = up;
        gm().down = down;
    }

    static eng::Vec3 angles(const eng::GameObject* g) { return g->transform().localEulerAngles(); }
    static float height(const eng::GameObject* g) { return g->transform().localPosition().y; }
    static const eng::Tween* rotation(const eng::GameObject* g) { return eng::findTween(*g, eng::TweenKind::rotate); }
    // An angle as an attitude, 0 to 360.
    static float attitude(float degrees) {
        float a = std::fmod(degrees, 360.0f);
        return a < 0.0f ? a + 360.0f : a;
    }
};

}  // namespace machines_test
