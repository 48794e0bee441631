/*
 * Builds a fresh world around each test and drives the gameplay scene in it. SetUp clears the
 * three game singletons before the world exists, load picks a level and runs the first frame, and
 * the small accessors then read the scene by object name. The level number and the flags live in
 * GameManager, outside the world, so they outlast a reload.
 */
#include "GameplayFixture.h"

#include "engine/anim/Animation.h"
#include "engine/audio/Audio.h"
#include "engine/core/Prefs.h"
#include "engine/render/Renderer.h"
#include "engine/ui/sprites/SpriteButton.h"
#include "game/frontend/MobAdsNetwork.h"
#include "game/frontend/SoundsManager.h"

namespace levelflow_test {

void Gameplay::SetUp() {
    game::GameManager::ResetForTests();
    game::SoundsManager::ResetForTests();
    game::MobAdsNetwork::ResetForTests();
    w = test::makeWorld();
}

void Gameplay::TearDown() {
    // The world goes first, so its objects are gone before the singletons are reset.
    w.reset();
    game::SoundsManager::ResetForTests();
    game::MobAdsNetwork::ResetForTests();
    game::GameManager::ResetForTests();
}

void Gameplay::load(int level) {
    gm().i_CurrentLevel = level;
    // A dialog of the last load may have left the game frozen.
    w->time().setTimeScale(1.0f);
    std::string error;
    // A failed ASSERT returns from load only; the calling test runs on.
    ASSERT_TRUE(w->loadSceneNow(2, &error)) << error;
    eng::GameObject* gamePlay = w->find("GamePlay");
    ASSERT_NE(gamePlay, nullptr);
    if (auto* press = gamePlay->getComponent<eng::Animation>()) {
        press->setEnabled(false);
        w->destroy(press);
    }
    frame();
}

void Gameplay::addSoundManager() {
    w->prefs().setInt("FirstTime", 1);
    w->prefs().setInt("Vibration", 1);
    w->createObject("SoundsManager")->addComponent<game::SoundsManager>();
}

int Gameplay::cues() const { return w->service<eng::Audio>().vibrations(); }

game::GameController& Gameplay::gc() {
    auto* c = w->find("GamePlay")->getComponent<game::GameController>();
    return *c;
}

eng::GameObject* Gameplay::obj(std::string_view name) const { return w->findIncludingInactive(name); }

int Gameplay::hudParts() const {
    int on = 0;
    for (const char* name : {"TimerText", "TimerBg", "PauseBtn"})
        on += obj(name)->getComponent<eng::MeshRenderer>()->enabled() ? 1 : 0;
    // PauseBtn can count twice, as a renderer and as a button.
    return on + (obj("PauseBtn")->getComponent<eng::SpriteButton>()->enabled() ? 1 : 0);
}

}  // namespace levelflow_test
