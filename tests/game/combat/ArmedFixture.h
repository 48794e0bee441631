#pragma once
// A bare armed arena: "GamePlay" with the level controller and the enemy
// spawner, the end dialogs waiting outside the view, the head-up display, the
// player's bar "PlayerFilling", "CarCamera", a sound manager whose every
// level-end cue vibrates once, and the player's car "PlayerCar" (tag "Player")
// with `playerwin`, `EnemHealth`, `ShootFromMouse` (two barrels, a launcher,
// the gun's trigger) and the collector with `weaponcollect`. Enemy cars are
// made on demand. The wreck and rocket resources come from tests/data/combat.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "engine/packages/vehicles/AiCarController.h"
#include "engine/packages/vehicles/CarCamera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/sprites/SpriteButton.h"
#include "engine/ui/sprites/TextMesh.h"
#include "game/combat/EnemHealth.h"
#include "game/combat/ShootFromMouse.h"
#include "game/combat/addenemy.h"
#include "game/combat/aicount.h"
#include "game/combat/playerwin.h"
#include "game/combat/playheal.h"
#include "game/combat/weaponcollect.h"
#include "game/frontend/MobAdsNetwork.h"
#include "game/frontend/SoundsManager.h"
#include "game/levelflow/GameController.h"
#include "game/state/GameManager.h"
#include "support/TestWorld.h"

namespace combat_test {

// 1/64 s is exact in binary, so waits and counts of frames add up without drift.
inline constexpr float kFrame = 1.0f / 64.0f;

// The combat fixtures' data folder (wreck and rocket resources, scene files).
inline std::string combatData() {
    if (const char* env = std::getenv("MD_TEST_DATA"); env && *env) return std::string(env) + "/combat";
    return std::string(MD_DEFAULT_DATA_DIR) + "/../tests/data/combat";
}

struct Armed : ::testing::Test {
    std::unique_ptr<eng::World> w;
    eng::GameObject* car = nullptr;
    eng::GameObject* collector = nullptr;
    game::playerwin* win = nullptr;
    game::EnemHealth* health = nullptr;
    game::ShootFromMouse* gun = nullptr;
    game::weaponcollect* collect = nullptr;
    game::addenemy* spawner = nullptr;

    void SetUp() override { build(1); }
    void TearDown() override {
        w.reset();
        game::SoundsManager::ResetForTests();
        game::MobAdsNetwork::ResetForTests();
        game::GameManager::ResetForTests();
    }

    // A fresh arena for `level`, after the level set-up's first frame, with the
    // countdown running (the briefing is not part of these tests). The shared
    // state survives when `keepState`, as it does across a scene load.
    void build(int level, bool keepState = false) {
        w.reset();
        game::SoundsManager::ResetForTests();
        game::MobAdsNetwork::ResetForTests();
        if (!keepState) game::GameManager::ResetForTests();
        eng::WorldConfig config;
        config.dataDir = combatData();
        config.prefsPath = ":memory:";
        w = std::make_unique<eng::World>(config);
        gm().i_CurrentLevel = level;
        w->prefs().setInt("FirstTime", 1);
        w->prefs().setInt("Vibration", 1);
        w->createObject("Sounds")->addComponent<game::SoundsManager>();
        eng::GameObject* gamePlay = w->createObject("GamePlay");
        gamePlay->addComponent<game::GameController>();
        spawner = gamePlay->addComponent<game::addenemy>();
        for (const char* d : {"GameOverDialog", "TimeOverDialog", "LevelOverDialog"})
            w->createObject(d)->transform().setLocalPosition({0, -15, 0});
        w->createObject("LevelCompleteDialog")->transform().setLocalPosition({-15, 0, 0});
        for (const char* h : {"TimerText", "TimerBg", "PauseBtn"}) w->createObject(h)->addComponent<eng::MeshRenderer>();
        w->find("PauseBtn")->addComponent<eng::SpriteButton>();
        w->createObject("PlayerFilling")->addComponent<eng::Image>();
        w->createObject("CarCamera")->addComponent<eng::CarCamera>();

        car = w->createObject("PlayerCar");
        car->setTag("Player");
        car->transform().setPosition({0, 1, 0});
        auto* body = car->addComponent<eng::Rigidbody>();
        body->useGravity = false;
        body->mass = 1000.0f;
        car->addComponent<eng::BoxCollider>()->size = {1.8f, 0.8f, 4.2f};
        car->addComponent<eng::AiCarController>();  // a speed reading that follows the body
        win = car->addComponent<game::playerwin>();
        for (int k = 0; k < 9; ++k) win->controls.push_back(w->createObject("c" + std::to_string(k)));
        health = car->addComponent<game::EnemHealth>();
        gun = car->addComponent<game::ShootFromMouse>();
        eng::GameObject* weapon = w->createObject("Weapon", car);
        weapon->transform().setLocalPosition({0, 0.5f, 2.5f});
        for (const char* b : {"BarrelL", "BarrelR", "Launcher"}) w->createObject(b, weapon);
        weapon->childByName("BarrelL")->transform().setLocalPosition({-0.5f, 0, 0.5f});
        weapon->childByName("BarrelR")->transform().setLocalPosition({0.5f, 0, 0.5f});
        weapon->childByName("Launcher")->transform().setLocalPosition({0, 0.4f, 0.5f});
        gun->weapon = weapon;
        gun->spawnProjectilePosition = &weapon->childByName("BarrelL")->transform();
        gun->spawnProjectilePosition1 = &weapon->childByName("BarrelR")->transform();
        gun->spawnProjectilePosition2 = &weapon->childByName("Launcher")->transform();
        gun->projectile = projectileTemplate("Bullet", "Bullet", 0.2f, 0.1f);
        gun->projectile1 = projectileTemplate("Missile", "Missle", 0.3f, 1.0f);
        gun->projectileVelocity = 250.0f;
        gun->projectileLife = 2.0f;
        gun->toop = sound("GunSound");
        gun->cam = sound("LaunchSound");

        collector = w->createObject("Collector", car);
        collector->setTag("Collect");
        auto* zone = collector->addComponent<eng::BoxCollider>();
        zone->isTrigger = true;
        zone->size = {2.0f, 1.0f, 4.4f};
        collector->addComponent<eng::AudioSource>()->clip = chime();
        collect = collector->addComponent<game::weaponcollect>();
        collect->filling = w->find("PlayerFilling")->getComponent<eng::Image>();
        collect->shootbtn = w->createObject("ShootBtn");
        collect->missilebtn = w->createObject("MissileBtn");
        collect->shoottext = w->createObject("ShootText")->addComponent<eng::TextMesh>();
        collect->missiletext = w->createObject("MissileText")->addComponent<eng::TextMesh>();
        for (const char* kind : {"Missile", "Bullets", "Health"})
            for (int s = 0; s < 3; ++s) {
                eng::GameObject* p = w->createObject(std::string(kind) + "Pickup" + std::to_string(s), nullptr, false);
                p->setTag(kind[0] == 'M' ? "collectmissile" : kind[0] == 'B' ? "collectbullet" : "Playerhealth");
                p->addComponent<eng::BoxCollider>()->isTrigger = true;
                p->addComponent<eng::AudioSource>()->clip = chime();
                p->transform().setPosition({10.0f * (s + 1), 1, kind[0] == 'M' ? 30.0f : kind[0] == 'B' ? 40.0f : 50.0f});
                eng::RefList<eng::GameObject>& list =
                    kind[0] == 'M' ? collect->missile : kind[0] == 'B' ? collect->fire : collect->health;
                list.push_back(p);
            }
        w->frame(kFrame);  // the controller's level set-up
        gm().b_IsTimeEnable = true;
        gm().timer = 1000.0f;
        baseCues = cues();
    }

    game::GameManager& gm() { return game::GameManager::Instance(); }
    void frame() { w->frame(kFrame); }
    void step(float seconds) { test::run(*w, seconds, kFrame); }
    float now() const { return w->time().time(); }

    eng::Image& playerBar() { return *w->find("PlayerFilling")->getComponent<eng::Image>(); }
    static eng::Image& barOf(eng::GameObject* enemy) {
        return *enemy->childByName("Canvas")->child(0)->getComponent<eng::Image>();
    }

    // An enemy car as the templates are: a tag, a body, a bar under "Canvas",
    // the computer-driven car controller and the two enemy scripts.
    eng::GameObject* enemy(const std::string& tag, eng::Vec3 at, const std::string& name = "Enemy") {
        eng::GameObject* e = w->createObject(name);
        e->setTag(tag);
        e->transform().setPosition(at);
        auto* rb = e->addComponent<eng::Rigidbody>();
        rb->useGravity = false;
        rb->mass = 1000.0f;
        e->addComponent<eng::BoxCollider>()->size = {1.8f, 0.8f, 4.2f};
        e->addComponent<eng::AiCarController>();
        e->addComponent<game::playheal>();
        e->addComponent<game::aicount>();
        eng::GameObject* canvas = w->createObject("Canvas", e);
        w->createObject("Bar", canvas)->addComponent<eng::Image>();
        return e;
    }

    // A body's speed set so that the car package reads exactly `kmh`.
    static void setSpeed(eng::GameObject* g, float kmh) {
        g->getComponent<eng::Rigidbody>()->setVelocity({kmh / 3.6f, 0.0f, 0.0f});
    }

    // A contact as the physics layer reports it to `self`'s scripts.
    static eng::Collision contactWith(eng::GameObject* other, eng::Vec3 point = {0, 0, 0}) {
        eng::Collision c;
        c.gameObject = other;
        c.rigidbody = other->getComponent<eng::Rigidbody>();
        c.collider = other->getComponent<eng::Collider>();
        eng::ContactPoint p;
        p.point = point;
        c.contacts.push_back(p);
        return c;
    }
    // One ram as both cars' scripts see it, the player's side first or last.
    void ram(eng::GameObject* e, bool playerFirst = true) {
        auto* heal = e->getComponent<game::playheal>();
        if (playerFirst) health->onCollisionEnter(contactWith(e));
        heal->onCollisionEnter(contactWith(car));
        if (!playerFirst) health->onCollisionEnter(contactWith(e));
    }
    // A projectile with a tag, as it strikes `target`.
    eng::GameObject* strike(eng::GameObject* target, const char* tag) {
        eng::GameObject* p = w->createObject(tag);
        p->setTag(tag);
        if (auto* heal = target->getComponent<game::playheal>()) heal->onCollisionEnter(contactWith(p));
        if (target == car) health->onCollisionEnter(contactWith(p));
        return p;
    }

    // Level-end sound cues (complete or fail) since the set-up.
    int cues() const { return w->service<eng::Audio>().vibrations() - baseCues; }
    // The dialog is sliding in or has arrived.
    bool shown(const char* name) const {
        const eng::GameObject* d = w->find(name);
        const eng::Vec3 p = d->transform().localPosition();
        return eng::findTween(*d, eng::TweenKind::move) != nullptr || (p.x == 0.0f && p.y == 0.0f);
    }
    bool hudOn() const { return w->find("TimerBg")->getComponent<eng::MeshRenderer>()->enabled(); }
    int count(const std::string& name) const {
        int n = 0;
        for (eng::GameObject* r : w->roots())
            if (r->name() == name && !r->isDestroyRequested()) ++n;
        return n;
    }
    eng::GameObject* root(const std::string& name) const {
        for (eng::GameObject* r : w->roots())
            if (r->name() == name && !r->isDestroyRequested()) return r;
        return nullptr;
    }
    // Every wreck gets the same move: local y to 877 at once, looped, linear,
    // and nothing else of its place touched.
    static void expectWreckMove(const eng::GameObject& wreck, float x, float z) {
        const eng::Tween* t = eng::findTween(wreck, eng::TweenKind::move);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->loopType(), eng::LoopType::loop);
        EXPECT_TRUE(t->isLocal());
        EXPECT_EQ(t->easeType(), eng::EaseType::linear);
        EXPECT_FLOAT_EQ(t->length(), 0.0f);
        EXPECT_TRUE(t->changes(1));
        EXPECT_FALSE(t->changes(0) || t->changes(2));
        EXPECT_FLOAT_EQ(wreck.transform().localPosition().y, 877.0f);
        EXPECT_FLOAT_EQ(wreck.transform().position().x, x);
        EXPECT_FLOAT_EQ(wreck.transform().position().z, z);
    }

private:
    eng::GameObject* projectileTemplate(const char* name, const char* tag, float radius, float mass) {
        // Copies of an active object under an inactive holder come out active.
        eng::GameObject* holder = w->findIncludingInactive("Templates");
        if (!holder) holder = w->createObject("Templates", nullptr, false);
        eng::GameObject* t = w->createObject(name, holder);
        t->setTag(tag);
        auto* rb = t->addComponent<eng::Rigidbody>();
        rb->useGravity = false;
        rb->mass = mass;
        t->addComponent<eng::SphereCollider>()->radius = radius;
        return t;
    }
    static std::shared_ptr<eng::AudioClip> chime() {
        return std::make_shared<eng::AudioClip>(eng::AudioClip{"chime", 0.4f, {}});
    }
    eng::GameObject* sound(const char* name) {
        eng::GameObject* g = w->createObject(name, car);
        auto* a = g->addComponent<eng::AudioSource>();
        a->clip = std::make_shared<eng::AudioClip>(eng::AudioClip{name, 0.5f, {}});
        return g;
    }
    int baseCues = 0;
};

}  // namespace combat_test
