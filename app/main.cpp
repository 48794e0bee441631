// mission-drive: runs the game in a window when a display is there, else
// headless at a fixed frame delta, printing the log, for a number of seconds or
// along a play script.
#include <cmath>
#include <cstdio>
#include <iostream>
#include <memory>

#include "CommandLine.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Pointers.h"
#include "game/state/GameManager.h"
#include "play/PlayRunner.h"
#ifdef MD_WINDOW
#include "WindowLoop.h"
#endif

namespace {

// What the selection screens would have chosen before the level's scene loads.
void applyChoices(const app::Options& o) {
    game::GameManager& gm = game::GameManager::Instance();
    if (o.level.given) gm.i_CurrentLevel = o.level.value;
    if (o.vehicle.given) gm.carsno = o.vehicle.value;
    if (o.mode.given) gm.mode = o.mode.value;
    if (o.environment.given) gm.environment = o.environment.value;
}

// A script's own command line comes first; the one it was started with may add to it.
std::optional<app::Options> withScriptArgs(const app::Options& cmd, const std::vector<std::string>& args,
                                           const play::Script& script, std::string& error) {
    for (const std::string& a : script.args)
        if (a == "--play") return error = cmd.playFile + ": its \"args\" cannot name another play script", std::nullopt;
    std::vector<std::string> all = script.args;
    all.insert(all.end(), args.begin(), args.end());
    auto o = app::parseCommandLine(all, error);
    if (!o) error = cmd.playFile + ": " + error;
    return o;
}

}  // namespace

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
    std::optional<play::Script> script;
    if (!opts->playFile.empty()) {
        script = play::readScript(opts->playFile, error);
        if (script) opts = withScriptArgs(*opts, args, *script, error);
        if (!script || !opts) {
            std::cerr << "mission-drive: " << error << "\n";
            return 2;
        }
    }

    eng::WorldConfig config;
    config.dataDir = opts->dataDir;
    eng::World world(config);
    std::unique_ptr<play::PlayRunner> runner;
    if (script) runner = std::make_unique<play::PlayRunner>(world, script->steps);
    world.log().setSink([&runner](const eng::LogLine& l) {
        const char* prefix = l.level == eng::LogLevel::Error ? "error: " : l.level == eng::LogLevel::Warning ? "warning: " : "";
        std::cout << prefix << l.text << "\n";
        if (runner) runner->onLog(l.text);
    });
    // Live input becomes pointer events only when both services run from the first frame.
    world.service<eng::Input>();
    world.service<eng::Pointers>();
    applyChoices(*opts);
    if (!world.loadSceneNow(app::startScene(*opts), &error)) {
        std::cerr << "mission-drive: " << error << "\n";
        return 2;
    }
    const float dt = 1.0f / static_cast<float>(opts->fps);
    world.time().setTargetFrameRate(opts->fps);

    bool windowed = false;
#ifdef MD_WINDOW
    if (app::wantsWindow(*opts)) {
        const int rc = app::runInWindow(world, *opts, runner.get());
        if (rc >= 0 && !runner) return rc;
        windowed = rc >= 0;
    }
#endif
    if (!windowed && !opts->screenshots.empty()) {
        std::cerr << "mission-drive: --screenshot needs a window (a display, and no --headless)\n";
        return 2;
    }

    if (runner) {
        while (!windowed && runner->tick()) {
            if (world.quitRequested()) {
                runner->stopped("the game quit");
                break;
            }
            world.frame(dt);
        }
        std::cout.flush();
        if (runner->failed()) {
            std::cerr << "play: " << opts->playFile << ": " << runner->failure() << "\n";
            return 1;
        }
        std::cout << "play: " << opts->playFile << ": all " << runner->stepCount() << " steps passed\n";
        return 0;
    }

    // Run until the game clock has covered the requested seconds. A clock that a
    // dialog has frozen ends the run once twice as many real seconds have passed.
    const double realLimit = 2.0 * opts->seconds + 1.0;
    while (world.time().timeExact() + 1e-6 < opts->seconds && world.time().realTimeExact() < realLimit &&
           !world.quitRequested())
        world.frame(dt);
    std::cout.flush();
    return 0;
}
