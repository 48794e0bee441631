#pragma once
// A bare world without gravity for the stunt and water scripts: vehicles with
// rigid bodies and box colliders, and tagged zones and objects they meet.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/state/GameManager.h"
#include "support/TestWorld.h"

namespace stunt_test {

inline constexpr float kFrame = 1.0f / 50.0f;  // one physics step a frame

struct Stunts : ::testing::Test {
    std::unique_ptr<eng::World> w;

    void SetUp() override {
        game::GameManager::ResetForTests();
        w = test::makeWorld();
        w->service<eng::PhysicsWorld>().setGravity({0, 0, 0});
    }
    void TearDown() override {
        w.reset();
        game::GameManager::ResetForTests();
    }
    game::GameManager& gm() { return game::GameManager::Instance(); }
    void frame() { w->frame(kFrame); }
    void step(float seconds) { test::run(*w, seconds, kFrame); }
    float timeScale() const { return w->time().timeScale(); }

    // A 1000 kg body with a 2 x 1 x 4 box, heading by `yaw` degrees.
    eng::GameObject* vehicle(const std::string& name, eng::Vec3 at = {0, 0, 0}, float yaw = 0.0f) {
        eng::GameObject* g = w->createObject(name);
        g->transform().setPosition(at);
        g->transform().setLocalEulerAngles({0, yaw, 0});
        auto* rb = g->addComponent<eng::Rigidbody>();
        rb->mass = 1000.0f;
        g->addComponent<eng::BoxCollider>()->size = {2, 1, 4};
        return g;
    }
    eng::Rigidbody& body(eng::GameObject* g) { return *g->getComponent<eng::Rigidbody>(); }
    // A box, a trigger unless `solid`, with a tag.
    eng::GameObject* zone(const std::string& name, const char* tag, eng::Vec3 at, eng::Vec3 size = {6, 6, 6},
                          bool solid = false) {
        eng::GameObject* g = w->createObject(name);
        g->setTag(tag);
        g->transform().setPosition(at);
        auto* box = g->addComponent<eng::BoxCollider>();
        box->size = size;
        box->isTrigger = !solid;
        return g;
    }
    bool logged(const char* line) const {
        for (const auto& l : w->log().lines())
            if (l.text == line) return true;
        return false;
    }
};

}  // namespace stunt_test
