/*
 * Assembles a selection scene object by object and wires it into the two screen components, so
 * tests know each index and name. The order is makeWorld, build, optional seeding of the locks,
 * then startPicker for tests of the level picker. A test that wants ads calls makeWorld(true)
 * before build, because build otherwise makes a world without them. Three shared game objects are
 * reset around each test, and the helpers read through w, so they need a world.
 */
#include "SelectionFixture.h"

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Prefs.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/sprites/Sprite.h"
#include "engine/ui/sprites/SpriteButton.h"
#include "engine/ui/sprites/TextMesh.h"
#include "game/effects/ScaleBtnEffect.h"
#include "game/frontend/FrontendHelpers.h"
#include "game/frontend/MobAdsNetwork.h"
#include "game/frontend/SoundsManager.h"
#include "game/state/BoolPrefs.h"

namespace frontend_test {

void Selection::SetUp() {
    game::GameManager::ResetForTests();
    game::MobAdsNetwork::ResetForTests();
    game::SoundsManager::ResetForTests();
}

void Selection::TearDown() {
    // Destroys the world while the shared objects are still as the test left them; the resets
    // follow.
    w.reset();
    game::GameManager::ResetForTests();
    game::MobAdsNetwork::ResetForTests();
    game::SoundsManager::ResetForTests();
}

void Selection::makeWorld(bool ads) {
    nlohmann::json build = {{"scenes", nlohmann::json::array()}};
    const char* names[] = {"MainMenu", "selection", "test gameplay", "bike gameplay"};
    // The position in this list is the scene index, so "test gameplay" is 2 and "bike gameplay" is
    // 3.
    for (int k = 0; k < 4; ++k) {
        const std::string file = "scene" + std::to_string(k) + ".json";
        build["scenes"].push_back({{"name", names[k]}, {"file", file}});
        dir.write(file, R"({ "objects": [] })");
    }
    dir.write("build.json", build.dump());
    if (ads) {
        // The short delays let a test see an ad load and finish within a few dozen frames: 0.1 s
        // is about 7 frames of 1/64 s, and 0.5 s is 32.
        nlohmann::json settings = {
            {"applicationId", "com.example.drive"},
            {"ads",
             {{"enabled", true},
              {"bannerUnit", "banner-0"},
              {"interstitialUnits", {"int-0"}},
              {"rewardedUnit", "reward-0"},
              {"network", {{"initDelay", 0.1}, {"loadDelay", 0.1}, {"showDuration", 0.5}}}}}};
        dir.write("settings.json", settings.dump());
    }
    eng::WorldConfig c;
    c.dataDir = dir.path();
    c.prefsPath = ":memory:";
    w = std::make_unique<eng::World>(c);
}

namespace {

eng::GameObject* button(eng::World& w, const std::string& name, eng::GameObject* parent, bool usable = true) {
    eng::GameObject* g = w.createObject(name, parent);
    g->addComponent<eng::Sprite>();
    // An unusable button keeps its component and is merely disabled, which is what buttonOn tells
    // apart.
    g->addComponent<eng::SpriteButton>()->setEnabled(usable);
    return g;
}

eng::GameObject* plain(eng::World& w, const std::string& name, eng::GameObject* parent, bool active = true) {
    return w.createObject(name, parent, active);
}

eng::GameObject* bar(eng::World& w, const std::string& name, eng::GameObject* parent) {
    eng::GameObject* g = w.createObject(name, parent);
    // Starts empty, so a width above zero later comes from the screen filling it.
    g->addComponent<eng::ClippedSprite>()->clipRect.width = 0.0f;
    return g;
}

}  // namespace

void Selection::build() {
    if (!w) makeWorld();
    eng::World& world = *w;
    eng::GameObject* root = world.createObject("Selection");

    modePanel = plain(world, "ModePanel", root);
    sparePanel = plain(world, "SparePanel", root);
    // Starts hidden; startPicker or the mode screen's own flow shows it.
    levelPanel = plain(world, "LevelPanel", root, false);

    ms = root->addComponent<game::modeselection>();
    ms->mode = {modePanel, sparePanel, levelPanel};
    const char* modeNames[] = {"BikeMode", "CycleMode", "CarMode", "TukTukMode"};
    for (int k = 0; k < 4; ++k) {
        // The bike button alone starts usable. The other three go into modelevel, so entry 0 there
        // is CycleMode and entry 2 is TukTukMode.
        eng::GameObject* b = button(world, modeNames[k], modePanel, k == 0);
        if (k > 0) ms->modelevel.push_back(b);
    }
    for (int k = 0; k < 3; ++k) ms->loc.push_back(plain(world, "Loc" + std::to_string(k), root));
    for (int k = 0; k < 4; ++k) {
        eng::GameObject* panel = plain(world, "EnvPanel" + std::to_string(k + 1), root, false);
        // The names Environment1 to Environment3 repeat under all four panels, so a lookup by name
        // alone cannot choose between them; go through the panel.
        for (int e = 1; e <= 3; ++e) button(world, "Environment" + std::to_string(e), panel);
        ms->environmentlevels.push_back(panel);
    }
    ms->msele = plain(world, "ModeGo", modePanel, false);
    ms->msele1 = plain(world, "EnvironmentGo", root, false);
    ms->unlock = plain(world, "BuyPanel", root, false);
    ms->notenough = plain(world, "NotEnough", root, false);
    ms->coin = plain(world, "Coins", root)->addComponent<eng::TextMesh>();
    ms->loadig = plain(world, "BikeLoading", root, false);
    ms->filling = bar(world, "BikeBar", ms->loadig.get());

    ls = levelPanel->addComponent<game::levelselection>();
    // Kept disabled while the lists below are filled, so the picker cannot start on a half-wired
    // scene.
    ls->setEnabled(false);
    eng::GameObject* page1 = plain(world, "Page1", levelPanel);
    eng::GameObject* page2 = plain(world, "Page2", levelPanel);
    // The pages start at different x positions, so a test can tell through xOf when the picker
    // moves them.
    page1->transform().setLocalPosition({0.5f, 0, 0});
    page2->transform().setLocalPosition({-10.0f, 0, 0});
    // Entries 0 and 1 are the pages and entry 2 is the frame around them.
    ls->environmentlevels = {page1, page2, plain(world, "Frame", levelPanel)};
    for (int n = 1; n <= 12; ++n) {
        // Level n is entry n - 1. Levels 1 to 6 go on the first page and 7 to 12 on the second,
        // with level 1 the one usable button.
        eng::GameObject* b = button(world, "Level" + std::to_string(n), n <= 6 ? page1 : page2, n == 1);
        b->addComponent<game::ScaleBtnEffect>()->setEnabled(false);
        ls->levels.push_back(b);
    }
    // These four fill entries 12 to 15, after the twelve level buttons.
    for (int n = 13; n <= 16; ++n) ls->levels.push_back(button(world, "Group" + std::to_string(n), levelPanel));
    for (int n = 1; n <= 12; ++n) ls->leveimg.push_back(plain(world, "Preview" + std::to_string(n), levelPanel, false));
    // Level 1 has no lock object, so the lock of level n is entry n - 2: Lock2 is entry 0 and
    // Lock12 is entry 10.
    for (int n = 2; n <= 12; ++n) ls->locked.push_back(plain(world, "Lock" + std::to_string(n), levelPanel));
    // Glow0 starts on and the other forty start off, so a change of frame shows up in the active
    // flags.
    for (int k = 0; k < 41; ++k) ls->Glow.push_back(plain(world, "Glow" + std::to_string(k), levelPanel, k == 0));
    for (int n = 2; n <= 10; ++n) {
        eng::GameObject* p = plain(world, "Burst" + std::to_string(n), levelPanel);
        // Neither the particles nor the sound start by themselves, so a burst seen playing was
        // started by the picker.
        p->addComponent<eng::ParticleSystem>()->playOnAwake = false;
        auto* sound = p->addComponent<eng::AudioSource>();
        sound->playOnAwake = false;
        sound->clip = std::make_shared<eng::AudioClip>(eng::AudioClip{"Unlock", 3.0f, ""});
        ls->part.push_back(p);
    }
    ls->next = button(world, "Next", levelPanel);
    ls->back = button(world, "Back", levelPanel);
    ls->back->setActive(false);
    ls->play1 = button(world, "Play", levelPanel);
    ls->play1->addComponent<eng::MeshRenderer>();
    ls->play1->setActive(false);
    ls->bg = plain(world, "Backdrop", levelPanel);
    ls->loading = plain(world, "Loading", levelPanel);
    // The bar is a child of the loading panel, so it is visible in the scene only while that panel
    // is shown.
    ls->filling = bar(world, "LoadBar", ls->loading.get());
}

void Selection::seedLocks() {
    game::BoolPrefs::SetBool(prefs(), "LEVEL_1_LOCKED", false);
    for (int n = 2; n <= 30; ++n) game::BoolPrefs::SetBool(prefs(), game::levelLockKey(n), true);
}

void Selection::startPicker() {
    // The component is enabled before its panel becomes active, so the frame below finds both
    // ready and can run the start.
    ls->setEnabled(true);
    levelPanel->setActive(true);
    frame();
}

eng::GameObject* Selection::obj(const std::string& name) const { return w->findIncludingInactive(name); }

bool Selection::active(const std::string& name) const {
    eng::GameObject* g = obj(name);
    return g && g->activeSelf();
}

bool Selection::buttonOn(const eng::GameObject* g) const {
    auto* b = g ? g->getComponent<eng::SpriteButton>() : nullptr;
    return b && b->enabled();
}

float Selection::clipWidth(const std::string& name) const {
    // Needs an existing object with a ClippedSprite; unlike active and buttonOn, it has no answer
    // for a missing one.
    return obj(name)->getComponent<eng::ClippedSprite>()->clipRect.width;
}

bool Selection::logged(const std::string& line) const {
    for (const eng::LogLine& l : w->log().lines())
        if (l.text == line) return true;
    return false;
}

}  // namespace frontend_test
