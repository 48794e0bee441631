/*
 * Builds a throwaway world for one test, loads a screen's fixture into it and answers questions
 * about named objects and log lines. The test may call makeWorld itself to pass settings;
 * otherwise load makes a default world. The object and log queries use the world unchecked, so one
 * of the two must run first. A log query starts from a position taken with mark.
 */
#include "VehicleScreensFixture.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/ui/sprites/SpriteButton.h"
#include "game/frontend/MobAdsNetwork.h"

namespace frontend_test {

std::string frontendData() {
    if (const char* env = std::getenv("MD_TEST_DATA"); env && *env) return std::string(env) + "/frontend";
    return std::string(MD_DEFAULT_DATA_DIR) + "/../tests/data/frontend";
}

void VehicleScreens::SetUp() {
    game::GameManager::ResetForTests();
    game::MobAdsNetwork::ResetForTests();
}

void VehicleScreens::TearDown() {
    // The world is destroyed before the resets, so whatever its objects do to the singletons on
    // the way out does not reach the next test.
    w.reset();
    game::GameManager::ResetForTests();
    game::MobAdsNetwork::ResetForTests();
}

void VehicleScreens::makeWorld(const std::string& settings) {
    nlohmann::json build = {{"scenes", nlohmann::json::array()}};
    const char* names[] = {"MainMenu", "selection", "test gameplay", "bike gameplay"};
    for (int k = 0; k < 4; ++k) {
        const std::string file = "scene" + std::to_string(k) + ".json";
        build["scenes"].push_back({{"name", names[k]}, {"file", file}});
        dir.write(file, R"({ "objects": [] })");
    }
    dir.write("build.json", build.dump());
    if (!settings.empty()) dir.write("settings.json", settings);
    eng::WorldConfig c;
    c.dataDir = dir.path();
    c.prefsPath = ":memory:";
    w = std::make_unique<eng::World>(c);
}

void VehicleScreens::load(const std::string& file) {
    if (!w) makeWorld();
    std::string error;
    ASSERT_TRUE(w->loadSceneFile(frontendData() + "/" + file, &error)) << error;
}

eng::GameObject* VehicleScreens::obj(const std::string& path) const {
    const std::size_t slash = path.find('/');
    eng::GameObject* root = w->findIncludingInactive(path.substr(0, slash));
    // A path without a slash names the root itself. "Picker/Cards/Card1" splits at the first slash
    // into "Picker" and "Cards/Card1".
    if (!root || slash == std::string::npos) return root;
    return root->childByName(path.substr(slash + 1));
}

bool VehicleScreens::on(const std::string& path) const {
    eng::GameObject* g = obj(path);
    EXPECT_TRUE(g) << path;
    return g && g->activeSelf();
}

bool VehicleScreens::usable(const std::string& path) const {
    eng::GameObject* g = obj(path);
    auto* b = g ? g->getComponent<eng::SpriteButton>() : nullptr;
    EXPECT_TRUE(b) << path;
    return b && b->enabled();
}

std::size_t VehicleScreens::mark() const { return w->log().lines().size(); }

bool VehicleScreens::loggedSince(std::size_t from, const std::string& line) const { return countSince(from, line) > 0; }

int VehicleScreens::countSince(std::size_t from, const std::string& line) const {
    const auto& lines = w->log().lines();
    int n = 0;
    // Whole lines are compared, so counting "ok" does not pick up "ok1" or "ok2".
    for (std::size_t k = from; k < lines.size(); ++k) n += lines[k].text == line ? 1 : 0;
    return n;
}

}  // namespace frontend_test
