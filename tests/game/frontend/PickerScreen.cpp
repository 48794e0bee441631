/*
 * Builds a temporary world for one picker screen and lets a test reach its objects by path.
 * Calling open writes a build list and small scene files to the temp directory, creates the world
 * over them, then loads the fixture from the test data. Helpers that use w need open to have run
 * first. The shared GameManager is reset before and after each test.
 */
#include "PickerScreen.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/core/Prefs.h"
#include "engine/ui/Pointers.h"
#include "game/frontend/FrontendHelpers.h"
#include "game/state/BoolPrefs.h"
#include "game/state/GameManager.h"

namespace picker_test {

namespace {

std::string fixtureDir() {
    if (const char* env = std::getenv("MD_TEST_DATA"); env && *env) return std::string(env) + "/frontend";
    return std::string(MD_DEFAULT_DATA_DIR) + "/../tests/data/frontend";
}

}  // namespace

void PickerScreen::SetUp() { game::GameManager::ResetForTests(); }

void PickerScreen::TearDown() {
    // The world goes first, so its objects are gone before the shared manager is reset.
    w.reset();
    game::GameManager::ResetForTests();
}

void PickerScreen::open(const std::string& fixture, bool withGameplay) {
    nlohmann::json build = {{"scenes", nlohmann::json::array()}};
    const char* names[] = {"MainMenu", "selection", "test gameplay"};
    const int count = withGameplay ? 3 : 2;
    for (int k = 0; k < count; ++k) {
        const std::string file = "scene" + std::to_string(k) + ".json";
        build["scenes"].push_back({{"name", names[k]}, {"file", file}});
        dir.write(file, R"({ "objects": [ { "name": "StandIn" } ] })");
    }
    dir.write("build.json", build.dump());
    eng::WorldConfig c;
    c.dataDir = dir.path();
    c.prefsPath = ":memory:";
    w = std::make_unique<eng::World>(c);
    std::string error;
    // A failed assertion returns from open, not from the test that called it.
    ASSERT_TRUE(w->loadSceneFile(fixtureDir() + "/" + fixture, &error)) << error;
}

void PickerScreen::seedLocks() {
    setLocked(1, false);
    for (int n = 2; n <= 30; ++n) setLocked(n, true);
}

void PickerScreen::setLocked(int level, bool locked) {
    game::BoolPrefs::SetBool(w->prefs(), game::levelLockKey(level), locked);
}

// For "CardPicker/Cards/Card1" the world finds "CardPicker", then childByName takes "Cards" and
// "Card1" in turn. A missing step ends the walk with null.
eng::GameObject* PickerScreen::obj(const std::string& path) const {
    std::size_t at = path.find('/');
    eng::GameObject* g = w->findIncludingInactive(path.substr(0, at));
    while (g && at != std::string::npos) {
        const std::size_t from = at + 1;
        at = path.find('/', from);
        g = g->childByName(path.substr(from, at == std::string::npos ? std::string::npos : at - from));
    }
    return g;
}

bool PickerScreen::active(const std::string& path) const {
    eng::GameObject* g = obj(path);
    // Reads the object's own switch, so an active child of a hidden parent still counts as active.
    return g && g->activeSelf();
}

bool PickerScreen::logged(const std::string& line) const {
    for (const eng::LogLine& l : w->log().lines())
        if (l.text == line) return true;
    return false;
}

void PickerScreen::tap(const std::string& path) {
    w->service<eng::Pointers>().click(obj(path));
    frame();
}

}  // namespace picker_test
