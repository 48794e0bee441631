#pragma once
// A bare gameplay world for the scripts on the player's vehicle that end a
// level: "GamePlay" with its level controller, the end dialogs waiting outside
// the view, the head-up display, a sound manager whose every level-end cue
// vibrates once, and the vehicle "Player". Below it, builders for the scene
// data of the route missions (stops, walkers, traffic cars, bars, arrays).
// Other test folders add builders in support headers of their own that include this one.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "engine/packages/path/PathMover.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/sprites/Sprite.h"
#include "engine/ui/sprites/SpriteButton.h"
#include "game/frontend/MobAdsNetwork.h"
#include "game/frontend/SoundsManager.h"
#include "game/levelflow/GameController.h"
#include "game/state/GameManager.h"
#include "support/TestWorld.h"

namespace levelflow_test {

inline constexpr float kStep = 1.0f / 64.0f;

struct VehicleEnd : ::testing::Test {
    std::unique_ptr<eng::World> w;
    eng::GameObject* player = nullptr;

    void SetUp() override {
        game::GameManager::ResetForTests();
        game::SoundsManager::ResetForTests();
        game::MobAdsNetwork::ResetForTests();
        w = test::makeWorld();
        w->prefs().setInt("FirstTime", 1);
        w->prefs().setInt("Vibration", 1);
        w->createObject("Sounds")->addComponent<game::SoundsManager>();
        w->createObject("GamePlay")->addComponent<game::GameController>();
        for (const char* d : {"GameOverDialog", "TimeOverDialog", "LevelOverDialog"}) dialog(d, {0, -15, 0});
        dialog("LevelCompleteDialog", {-15, 0, 0});
        for (const char* h : {"TimerText", "TimerBg", "PauseBtn"}) w->createObject(h)->addComponent<eng::MeshRenderer>();
        w->find("PauseBtn")->addComponent<eng::SpriteButton>();
        auto* tick = w->find("TimerText")->addComponent<eng::AudioSource>();
        tick->clip = std::make_shared<eng::AudioClip>(eng::AudioClip{"tick", 60.0f, {}});
        tick->loop = true;
        player = w->createObject("Player");
        auto* body = player->addComponent<eng::Rigidbody>();
        body->useGravity = false;
        w->frame(kStep);  // the controller's level set-up
        // A level under way.
        gm().b_IsTimeEnable = true;
        gm().timer = 100.0f;
        baseCues = cues();
    }
    void TearDown() override {
        w.reset();
        game::SoundsManager::ResetForTests();
        game::MobAdsNetwork::ResetForTests();
        game::GameManager::ResetForTests();
    }

    game::GameManager& gm() { return game::GameManager::Instance(); }
    game::GameController& gc() { return *w->find("GamePlay")->getComponent<game::GameController>(); }
    void step(float seconds) { test::run(*w, seconds, kStep); }

    // Level-end sound cues (complete or fail) since the set-up.
    int cues() const { return w->service<eng::Audio>().vibrations() - baseCues; }
    // The dialog is sliding in or has arrived.
    bool shown(const char* name) const {
        const eng::GameObject* d = w->find(name);
        const eng::Vec3 p = d->transform().localPosition();
        return eng::findTween(*d, eng::TweenKind::move) != nullptr || (p.x == 0.0f && p.y == 0.0f);
    }
    bool anyDialog() const {
        for (const char* d : {"GameOverDialog", "TimeOverDialog", "LevelOverDialog", "LevelCompleteDialog"})
            if (shown(d)) return true;
        return false;
    }
    bool hudOn() const { return w->find("TimerBg")->getComponent<eng::MeshRenderer>()->enabled(); }

    // A trigger or solid object with a tag, as the vehicle meets it.
    eng::Collider& thing(const char* name, const char* tag, eng::GameObject* parent = nullptr) {
        eng::GameObject* g = w->createObject(name, parent);
        g->setTag(tag);
        return *g->addComponent<eng::BoxCollider>();
    }
    // Control groups "c0".."c<n-1>" at full scale.
    eng::RefList<eng::GameObject> groups(int n) {
        eng::RefList<eng::GameObject> list;
        for (int k = 0; k < n; ++k) list.push_back(w->createObject("c" + std::to_string(k)));
        return list;
    }
    static float scaleOf(const eng::Ref<eng::GameObject>& g) { return g->transform().localScale().x; }

    // ---- Route mission scene data ----

    // `n` plain objects "<prefix>0".."<prefix><n-1>", switched off unless `active`.
    eng::RefList<eng::GameObject> objects(const std::string& prefix, int n, bool active = false) {
        eng::RefList<eng::GameObject> list;
        for (int k = 0; k < n; ++k) {
            eng::GameObject* g = w->createObject(prefix + std::to_string(k));
            g->setActive(active);
            list.push_back(g);
        }
        return list;
    }
    // A figure of a cut-scene: a spline-path mover (disabled, not moving on its
    // own) and an animation with a default clip "Idle" and a "Walk" clip, neither playing.
    eng::GameObject* walker(const std::string& name, bool active = false) {
        eng::GameObject* g = w->createObject(name);
        auto* m = g->addComponent<eng::PathMover>();
        m->moveOnStart = false;
        m->setEnabled(false);
        auto* a = g->addComponent<eng::Animation>();
        a->playAutomatically = false;
        a->clip = std::make_shared<eng::AnimationClip>(eng::AnimationClip{"Idle", 1.0f, eng::WrapMode::Loop, {}});
        a->clips.push_back(std::make_shared<eng::AnimationClip>(eng::AnimationClip{"Walk", 1.0f, eng::WrapMode::Loop, {}}));
        g->setActive(active);
        return g;
    }
    eng::RefList<eng::GameObject> walkers(const std::string& prefix, int n, bool active = false) {
        eng::RefList<eng::GameObject> list;
        for (int k = 0; k < n; ++k) list.push_back(walker(prefix + std::to_string(k), active));
        return list;
    }
    static bool walking(const eng::Ref<eng::GameObject>& g) {
        return g->getComponent<eng::PathMover>()->enabled() && g->getComponent<eng::Animation>()->isPlaying("Walk");
    }
    static bool playingDefault(const eng::Ref<eng::GameObject>& g) {
        return g->getComponent<eng::Animation>()->isPlaying("Idle");
    }
    // An object with a clipped sprite drawn at `width` (a bar's fill, a gauge).
    eng::GameObject* clipped(const std::string& name, float width = 0.0f) {
        eng::GameObject* g = w->createObject(name);
        g->addComponent<eng::ClippedSprite>()->clipRect = {0.0f, 0.0f, width, 1.0f};
        return g;
    }
    static float widthOf(const eng::Ref<eng::GameObject>& g) { return g->getComponent<eng::ClippedSprite>()->clipRect.width; }
    // The vehicle meets triggers: a box collider on "Player".
    eng::BoxCollider& playerBox() {
        if (auto* b = player->getComponent<eng::BoxCollider>()) return *b;
        auto* b = player->addComponent<eng::BoxCollider>();
        b->size = {2.0f, 1.5f, 4.5f};
        return *b;
    }
    // A trigger with a tag at a place (a "Parking" stop, a "fuel" station).
    eng::GameObject* triggerAt(const std::string& name, const char* tag, eng::Vec3 at, eng::GameObject* parent = nullptr) {
        eng::Collider& c = thing(name.c_str(), tag, parent);
        c.isTrigger = true;
        c.gameObject()->transform().setLocalPosition(at);
        return c.gameObject();
    }
    // A traffic car: a parent with a spline-path mover (moving) and its child
    // collider tagged "Enemy" named `childName` ("Car1", "Car2", ...), a trigger at `at`.
    eng::GameObject* trafficCar(const std::string& name, const char* childName, eng::Vec3 at) {
        eng::GameObject* car = w->createObject(name);
        car->transform().setLocalPosition(at);
        auto* m = car->addComponent<eng::PathMover>();
        m->moveOnStart = false;
        eng::Collider& c = thing(childName, "Enemy", car);
        c.isTrigger = true;
        return car;
    }

    // Won, paused or timed out: the states in which a loss is not reported.
    enum class Held { won, paused, timedOut };
    void hold(Held h) {
        switch (h) {
            case Held::won: gm().gamewin = true; break;
            case Held::paused: gm().pause = true; break;
            case Held::timedOut: gm().time = true; break;
        }
    }

private:
    void dialog(const char* name, eng::Vec3 at) { w->createObject(name)->transform().setLocalPosition(at); }
    int baseCues = 0;
};

}  // namespace levelflow_test
