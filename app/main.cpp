// mission-drive: runs the game headless at a fixed frame delta and prints the log.
#include <cmath>
#include <cstdio>
#include <iostream>

#include "CommandLine.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Pointers.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto opts = app::parseCommandLine(args, error);
    if (!opts) {
        std::cerr << "mission-drive: " << error << "\n" << app::usage();
        return 2;
    }
    if (opts->help) {
        std::cout << app::usage();
        return 0;
    }
    if (opts->listComponents) {
        for (const std::string& n : eng::ClassRegistry::names()) std::cout << n << "\n";
        return 0;
    }

    eng::WorldConfig config;
    config.dataDir = opts->dataDir;
    eng::World world(config);
    world.log().setSink([](const eng::LogLine& l) {
        const char* prefix = l.level == eng::LogLevel::Error ? "error: " : l.level == eng::LogLevel::Warning ? "warning: " : "";
        std::cout << prefix << l.text << "\n";
    });
    // Live input becomes pointer events only when both services run from the first frame.
    world.service<eng::Input>();
    world.service<eng::Pointers>();
    if (!world.loadSceneNow(opts->scene, &error)) {
        std::cerr << "mission-drive: " << error << "\n";
        return 2;
    }
    const float dt = 1.0f / static_cast<float>(opts->fps);
    world.time().setTargetFrameRate(opts->fps);
    // Run until the game clock has covered the requested seconds. A clock that a
    // dialog has frozen ends the run once twice as many real seconds have passed.
    const double realLimit = 2.0 * opts->seconds + 1.0;
    while (world.time().timeExact() + 1e-6 < opts->seconds && world.time().realTimeExact() < realLimit &&
           !world.quitRequested())
        world.frame(dt);
    std::cout.flush();
    return 0;
}
