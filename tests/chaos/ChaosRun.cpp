// Chaos run: damaged copies of a shipped scene, each with objects, components
// and field values taken out at random, loaded and played for some seconds of
// game time. A copy may be refused at load (with its message); none may crash,
// hang or trip a sanitizer. The seed is printed so that a failure replays:
//   md_chaos [--seed N] [--copies K] [--seconds S] SCENE-INDEX
// MD_CHAOS_SEED sets the seed when --seed is not given; otherwise it is drawn.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "game/frontend/MobAdsNetwork.h"
#include "game/frontend/SoundsManager.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Pointers.h"
#include "game/state/GameManager.h"
#include "play/Screen.h"
#include "support/TestWorld.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

struct Damage {
    int objects = 0, components = 0, fields = 0, references = 0;
    // Paths of objects taken out (and all below them) or that lost a component:
    // fields naming them are cleared, as a scene editor clears a reference that
    // lost its target, so that most copies load and play rather than being refused.
    std::vector<std::string> removedTrees, damagedObjects;
};

std::string childPath(const std::string& parent, const json& o) {
    std::string name = o.is_object() && o.contains("name") && o["name"].is_string() ? o["name"].get<std::string>() : "";
    return parent.empty() ? name : parent + "/" + name;
}

// Takes out each object with chance `p`, each component with 2p and each field with 3p.
void damage(json& objects, const std::string& parent, std::mt19937& rng, double p, Damage& d) {
    if (!objects.is_array()) return;
    std::bernoulli_distribution dropObject(p), dropComponent(2 * p), dropField(3 * p);
    for (std::size_t i = objects.size(); i-- > 0;) {
        const std::string path = childPath(parent, objects[i]);
        if (dropObject(rng)) {
            d.removedTrees.push_back(path);
            objects.erase(i);
            ++d.objects;
            continue;
        }
        json& o = objects[i];
        if (!o.is_object()) continue;
        if (o.contains("components") && o["components"].is_array()) {
            json& cs = o["components"];
            for (std::size_t k = cs.size(); k-- > 0;) {
                if (dropComponent(rng)) {
                    cs.erase(k);
                    d.damagedObjects.push_back(path);
                    ++d.components;
                    continue;
                }
                if (!cs[k].is_object() || !cs[k].contains("fields") || !cs[k]["fields"].is_object()) continue;
                json& fields = cs[k]["fields"];
                std::vector<std::string> names;
                for (auto& [name, v] : fields.items()) names.push_back(name);
                for (const std::string& n : names)
                    if (dropField(rng)) fields.erase(n), ++d.fields;
            }
        }
        if (o.contains("children")) damage(o["children"], path, rng, p, d);
    }
}

bool namesDamaged(const std::string& ref, const Damage& d) {
    for (const std::string& t : d.removedTrees)
        if (ref == t || ref.starts_with(t + "/")) return true;
    for (const std::string& t : d.damagedObjects)
        if (ref == t) return true;
    return false;
}

void clearReferences(json& v, Damage& d) {
    if (v.is_string() && namesDamaged(v.get<std::string>(), d)) {
        v = nullptr;
        ++d.references;
    } else if (v.is_array()) {
        for (json& e : v) clearReferences(e, d);
    }
}

void clearReferencesIn(json& objects, Damage& d) {
    if (!objects.is_array()) return;
    for (json& o : objects) {
        if (!o.is_object()) continue;
        if (o.contains("components") && o["components"].is_array())
            for (json& c : o["components"])
                if (c.is_object() && c.contains("fields") && c["fields"].is_object())
                    for (auto& [name, v] : c["fields"].items()) clearReferences(v, d);
        if (o.contains("children")) clearReferencesIn(o["children"], d);
    }
}

void resetGameState() {
    game::GameManager::ResetForTests();
    game::SoundsManager::ResetForTests();
    game::MobAdsNetwork::ResetForTests();
}

// A restless player: the briefing's OK once it shows, a finger on a random
// place of the screen twice a second and the pedals and steering at random.
bool playRestlessly(eng::World& world, float seconds, std::mt19937& rng) {
    constexpr float kDt = 1.0f / 30.0f;
    eng::Input& input = world.service<eng::Input>();
    world.service<eng::Pointers>();
    const eng::Screen& screen = world.service<eng::Screen>();
    std::uniform_real_distribution<float> unit(0.0f, 1.0f), axis(-1.0f, 1.0f);
    bool okPressed = false, fingerDown = false;
    const int frames = static_cast<int>(seconds / kDt + 0.5f);
    for (int f = 0; f < frames; ++f) {
        if (fingerDown) {
            input.endTouch(0);
            fingerDown = false;
        } else if (f % 15 == 0) {
            eng::Vec2 at{unit(rng) * static_cast<float>(screen.width()), unit(rng) * static_cast<float>(screen.height())};
            if (!okPressed) {
                std::string why;
                eng::GameObject* ok = play::findPath(world, "HudRoot/BriefingPanel/OkBtn");
                if (ok && ok->activeInHierarchy())
                    if (auto p = play::screenPointOf(world, *ok, "", why)) at = *p, okPressed = true;
            }
            input.beginTouch(0, at);
            fingerDown = true;
        }
        if (f % 30 == 0) {
            input.setAxis("Throttle", axis(rng));
            input.setAxis("Steer", axis(rng));
        }
        world.frame(kDt);
    }
    return okPressed;
}

int usage() {
    std::fprintf(stderr, "usage: md_chaos [--seed N] [--copies K] [--seconds S] SCENE-INDEX\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::uint64_t seed = 0;
    bool seeded = false;
    int copies = 6, index = -1;
    float seconds = 8.0f;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (a == "--seed" && (v = next())) seed = std::strtoull(v, nullptr, 10), seeded = true;
        else if (a == "--copies" && (v = next())) copies = std::atoi(v);
        else if (a == "--seconds" && (v = next())) seconds = static_cast<float>(std::atof(v));
        else if (!a.empty() && a[0] != '-') index = std::atoi(a.c_str());
        else return usage();
    }
    if (index < 0 || copies < 1 || !(seconds > 0)) return usage();
    if (!seeded) {
        if (const char* env = std::getenv("MD_CHAOS_SEED"); env && *env) seed = std::strtoull(env, nullptr, 10);
        else seed = std::random_device{}();
    }

    const char* dataEnv = std::getenv("MISSION_DRIVE_DATA");
    const fs::path shipped = dataEnv && *dataEnv ? dataEnv : MD_DEFAULT_DATA_DIR;
    eng::SceneCatalog catalog(shipped.string());
    catalog.ensureLoaded();
    const eng::SceneEntry* entry = catalog.byIndex(index);
    if (!entry) {
        std::fprintf(stderr, "md_chaos: no scene %d in %s/build.json\n", index, shipped.c_str());
        return 2;
    }
    const json original = eng::readJsonFile(catalog.pathOf(*entry));
    std::printf("md_chaos: seed %llu, scene %d (%s), %d copies of %.1f s; replay with --seed %llu %d\n",
                static_cast<unsigned long long>(seed), index, entry->file.c_str(), copies, seconds,
                static_cast<unsigned long long>(seed), index);

    // The copies live in a data folder of their own beside the shipped build list and
    // resources, so that the scene loads under its build index as the game loads it.
    test::TempDir data;
    fs::copy_file(shipped / "build.json", fs::path(data.path()) / "build.json");
    for (const char* extra : {"settings.json"})
        if (fs::exists(shipped / extra)) fs::copy_file(shipped / extra, fs::path(data.path()) / extra);
    fs::create_directory_symlink(fs::absolute(shipped / "resources"), fs::path(data.path()) / "resources");
    for (const auto& e : fs::directory_iterator(shipped))
        if (e.path().extension() == ".json" && !fs::exists(fs::path(data.path()) / e.path().filename()))
            fs::copy_file(e.path(), fs::path(data.path()) / e.path().filename());

    for (int copy = 0; copy < copies; ++copy) {
        std::mt19937 rng(static_cast<std::uint32_t>(seed * 7919u + static_cast<std::uint64_t>(copy)));
        json doc = original;
        Damage d;
        const double p = 0.02 + 0.03 * copy;  // later copies lose more
        if (doc.is_object() && doc.contains("objects")) {
            damage(doc["objects"], "", rng, p, d);
            clearReferencesIn(doc["objects"], d);
        }
        std::ofstream(fs::path(data.path()) / entry->file) << doc.dump(1);

        resetGameState();
        game::GameManager& gm = game::GameManager::Instance();
        gm.i_CurrentLevel = std::uniform_int_distribution<int>(1, 30)(rng);
        gm.carsno = std::uniform_int_distribution<int>(-1, 8)(rng);
        gm.mode = std::uniform_int_distribution<int>(1, 4)(rng);
        gm.environment = std::uniform_int_distribution<int>(1, 3)(rng);
        std::printf("copy %d: %d objects, %d components, %d fields taken out, %d references cleared; "
                    "level %d, vehicle %d, mode %d, environment %d\n",
                    copy, d.objects, d.components, d.fields, d.references, gm.i_CurrentLevel, gm.carsno, gm.mode,
                    gm.environment);
        std::fflush(stdout);

        eng::WorldConfig config;
        config.dataDir = data.path();
        config.prefsPath = ":memory:";
        config.seed = static_cast<std::uint32_t>(rng());
        {
            eng::World world(config);
            int errors = 0;
            world.log().setSink([&errors](const eng::LogLine& l) { errors += l.level == eng::LogLevel::Error; });
            std::string error;
            if (!world.loadSceneNow(index, &error)) {
                std::printf("  refused at load: %s\n", error.c_str());
                continue;
            }
            const bool briefed = playRestlessly(world, seconds, rng);
            std::printf("  played %.1f s%s, %d error lines, now in scene %d\n", seconds,
                        briefed ? " from the briefing's OK" : "", errors, world.activeSceneIndex());
        }
        std::fflush(stdout);
    }
    resetGameState();
    std::printf("md_chaos: scene %d survived every copy\n", index);
    return 0;
}
