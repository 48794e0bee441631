#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/tween/TweenService.h"
#include "game/state/GameManager.h"
#include "support/GameWorld.h"
#include "support/TestWorld.h"

namespace test {

// A frame of 1/64 s is exact in binary, so waits and run lengths add up without drift.
inline constexpr float kFrame = 1.0f / 64.0f;

// Adds a component of type T; tables of cases name their member by this.
template <class T>
void attach(eng::GameObject& g) {
    g.addComponent<T>();
}

struct EffectsTest : GameWorld {
    eng::GameObject* make(const char* name = "o", eng::Vec3 local = {0, 0, 0}, eng::GameObject* parent = nullptr) {
        eng::GameObject* g = w->createObject(name, parent);
        g->transform().setLocalPosition(local);
        return g;
    }
    void step(float seconds) { run(*w, seconds, kFrame); }
    void frame() { w->frame(kFrame); }

    // Whether the debug log holds exactly this line.
    bool logged(const std::string& line) const {
        for (const eng::LogLine& l : w->log().lines())
            if (l.text == line) return true;
        return false;
    }

    static eng::Vec3 pos(const eng::GameObject* g) { return g->transform().localPosition(); }
    static eng::Vec3 angles(const eng::GameObject* g) { return g->transform().localEulerAngles(); }
    static eng::Vec3 size(const eng::GameObject* g) { return g->transform().localScale(); }
    static const eng::Tween* tween(const eng::GameObject* g, eng::TweenKind kind) { return eng::findTween(*g, kind); }
};

}  // namespace test
