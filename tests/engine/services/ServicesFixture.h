#pragma once
// A world whose data folder is a fresh temporary folder, for settings-driven services.
#include <memory>
#include <string>

#include "support/TestWorld.h"

namespace test {

struct DataWorld {
    TempDir dir;
    std::unique_ptr<eng::World> world;

    // Writes settings.json (unless empty) and makes the world.
    explicit DataWorld(const std::string& settings = {}) {
        if (!settings.empty()) dir.write("settings.json", settings);
        eng::WorldConfig c;
        c.dataDir = dir.path();
        c.prefsPath = ":memory:";
        world = std::make_unique<eng::World>(c);
    }
};

}  // namespace test
