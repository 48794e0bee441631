#pragma once
// A bare gameplay world for the scripts on the player's vehicle that end a
// level: "GamePlay" with its level controller, the end dialogs waiting outside
// the view, the head-up display, a sound manager whose every level-end cue
// vibrates once, and the vehicle "Player".
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenService.h"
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
