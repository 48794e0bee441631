/*
 * Turns the program's arguments into an Options value and works out from it the scene a run starts
 * in. parseCommandLine walks the list once, left to right, and stops at the first bad argument
 * with a message; the game choices share one table, and the other flags have branches of their
 * own. The "given" flags let later code tell a value that was asked for from a default, and
 * startScene depends on them. Nothing here touches the game: the caller applies the result.
 */
#include "CommandLine.h"

#include <charconv>
#include <cmath>

namespace app {

namespace {
// Succeeds only when the whole string is one number that fits T, so "12x", "", " 5" and "+5" fail.
// After "12x" `out` already holds 12 although the result is false, so a caller must not use it
// after a failure.
template <class T>
bool parseNumber(const std::string& s, T& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}

// The game values the selection screens write, and the ranges they write them in.
struct ChoiceOption {
    const char* flag;
    // A pointer to member, so that one branch of the parser can fill whichever choice the row
    // names.
    Choice Options::*member;
    // Both ends are allowed.
    int min, max;
    const char* what;
};
// A row is all the parser needs for a new choice. The ranges are written out again in usage() and
// have to be changed there too.
constexpr ChoiceOption kChoices[] = {
    {"--level", &Options::level, 1, 30, "a level number"},
    {"--vehicle", &Options::vehicle, -1, 8, "a vehicle index"},
    {"--mode", &Options::mode, 1, 4, "a vehicle mode"},
    {"--environment", &Options::environment, 1, 3, "an environment"},
};

constexpr int kGameplayScene = 2;
constexpr int kBikeGameplayScene = 3;
// Also the mode assumed when a level is chosen without --mode.
constexpr int kBikeMode = 1;
}  // namespace

// The defaults told here are the initial values in Options, so the two change together.
const char* usage() {
    return "usage: mission-drive [--scene N] [--seconds S] [--fps F] [--data DIR]\n"
           "                    [--level N] [--vehicle N] [--mode N] [--environment N]\n"
           "                    [--play FILE] [--headless] [--screenshot FILE@SECONDS]\n"
           "                    [--no-shadows] [--list-components]\n"
           "  --scene N          build index of the scene to start in (default 0, or the\n"
           "                     gameplay scene when a level is chosen)\n"
           "  --seconds S        game seconds to run (default 10; a clock frozen by a dialog\n"
           "                     ends the run after twice as many real seconds)\n"
           "  --fps F            frames per second of the fixed frame delta (default 60)\n"
           "  --data DIR         scene data folder (default: MISSION_DRIVE_DATA or the built-in one)\n"
           "  --level N          play level N (1 to 30)\n"
           "  --vehicle N        vehicle index (-1 on foot, 0 to 8)\n"
           "  --mode N           vehicle mode (1 bike, 2 cycle, 3 car, 4 tuk-tuk)\n"
           "  --environment N    environment (1 to 3)\n"
           "  --play FILE        run a play script; its own command line comes first\n"
           "  --headless         no window, even when a display is there (the window runs on\n"
           "                     real time; headless runs and play scripts on the fixed delta)\n"
           "  --screenshot FILE@SECONDS\n"
           "                     write the window's picture as PNG when the game clock reaches\n"
           "                     SECONDS (repeatable; without --seconds the run then ends)\n"
           "  --no-shadows       draw no shadows in the window (for a slow machine)\n"
           "  --list-components  print every component type name and exit\n";
}

// A repeated flag overwrites its earlier value, while --screenshot adds to a list. withScriptArgs
// in main.cpp relies on this: it puts a script's arguments first, so that the ones the user typed
// override them.
std::optional<Options> parseCommandLine(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Steps i on to the flag's value, so that the loop does not read it as a flag. The next
        // argument is taken as it stands, which lets "--vehicle -1" through.
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = a + " needs " + what;
                return nullptr;
            }
            return &args[++i];
        };
        const ChoiceOption* choice = nullptr;
        for (const ChoiceOption& c : kChoices)
            if (a == c.flag) choice = &c;
        if (choice) {
            const std::string* v = value(choice->what);
            if (!v) return std::nullopt;
            Choice& out = o.*(choice->member);
            // The comma expression stores the message and then yields nullopt. `out` may hold a
            // number outside the range by now, but it is dropped together with `o`.
            if (!parseNumber(*v, out.value) || out.value < choice->min || out.value > choice->max)
                return error = a + " needs " + choice->what + " from " + std::to_string(choice->min) + " to " +
                               std::to_string(choice->max) + ", not \"" + *v + "\"",
                       std::nullopt;
            out.given = true;
        } else if (a == "--list-components") {
            o.listComponents = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--scene") {
            const std::string* v = value("a build index");
            if (!v) return std::nullopt;
            if (!parseNumber(*v, o.scene) || o.scene < 0) return error = "--scene needs a build index, not \"" + *v + "\"", std::nullopt;
            o.sceneGiven = true;
        } else if (a == "--seconds") {
            const std::string* v = value("a number of seconds");
            if (!v) return std::nullopt;
            // from_chars reads "inf" and "nan" as floats, and NaN would pass the test for below
            // zero; isfinite stops both.
            if (!parseNumber(*v, o.seconds) || !std::isfinite(o.seconds) || o.seconds < 0)
                return error = "--seconds needs a number of seconds, not \"" + *v + "\"", std::nullopt;
            o.secondsGiven = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--no-shadows") {
            o.shadows = false;
        } else if (a == "--screenshot") {
            const std::string* v = value("FILE@SECONDS");
            if (!v) return std::nullopt;
            const std::size_t at = v->rfind('@');
            Screenshot shot;
            if (at == std::string::npos || at == 0 || !parseNumber(v->substr(at + 1), shot.seconds) ||
                !std::isfinite(shot.seconds) || shot.seconds < 0)
                return error = "--screenshot needs FILE@SECONDS, not \"" + *v + "\"", std::nullopt;
            shot.file = v->substr(0, at);
            o.screenshots.push_back(shot);
        } else if (a == "--fps") {
            const std::string* v = value("a frame rate");
            if (!v) return std::nullopt;
            // The lower bound also keeps the frame delta, 1 / fps, from dividing by zero.
            if (!parseNumber(*v, o.fps) || o.fps < 1 || o.fps > 1000)
                return error = "--fps needs a frame rate from 1 to 1000, not \"" + *v + "\"", std::nullopt;
        } else if (a == "--data") {
            const std::string* v = value("a folder");
            if (!v) return std::nullopt;
            o.dataDir = *v;
        } else if (a == "--play") {
            const std::string* v = value("a play script file");
            if (!v) return std::nullopt;
            o.playFile = *v;
        } else {
            error = "unknown argument \"" + a + "\"";
            return std::nullopt;
        }
    }
    return o;
}

int startScene(const Options& o) {
    // An explicit --scene wins even when a level is given too.
    if (o.sceneGiven || !o.level.given) return o.scene;
    // The mode screen sends bike mode straight to the bike scene as levels 25 to 27.
    const int mode = o.mode.given ? o.mode.value : kBikeMode;
    // Level 26 with no mode or with mode 1 gives scene 3; level 26 with mode 3, or level 10 with
    // any mode, gives scene 2.
    const bool bikeLevel = o.level.value >= 25 && o.level.value <= 27;
    return bikeLevel && mode == kBikeMode ? kBikeGameplayScene : kGameplayScene;
}

}  // namespace app
