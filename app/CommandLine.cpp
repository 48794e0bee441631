#include "CommandLine.h"

#include <charconv>
#include <cmath>

namespace app {

namespace {
template <class T>
bool parseNumber(const std::string& s, T& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}
}  // namespace

const char* usage() {
    return "usage: mission-drive [--scene N] [--seconds S] [--fps F] [--data DIR] [--list-components]\n"
           "  --scene N          build index of the scene to start in (default 0)\n"
           "  --seconds S        game seconds to run (default 10; a clock frozen by a dialog\n"
           "                     ends the run after twice as many real seconds)\n"
           "  --fps F            frames per second of the fixed frame delta (default 60)\n"
           "  --data DIR         scene data folder (default: MISSION_DRIVE_DATA or the built-in one)\n"
           "  --list-components  print every component type name and exit\n";
}

std::optional<Options> parseCommandLine(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = a + " needs " + what;
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--list-components") {
            o.listComponents = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--scene") {
            const std::string* v = value("a build index");
            if (!v) return std::nullopt;
            if (!parseNumber(*v, o.scene) || o.scene < 0) return error = "--scene needs a build index, not \"" + *v + "\"", std::nullopt;
        } else if (a == "--seconds") {
            const std::string* v = value("a number of seconds");
            if (!v) return std::nullopt;
            if (!parseNumber(*v, o.seconds) || !std::isfinite(o.seconds) || o.seconds < 0)
                return error = "--seconds needs a number of seconds, not \"" + *v + "\"", std::nullopt;
        } else if (a == "--fps") {
            const std::string* v = value("a frame rate");
            if (!v) return std::nullopt;
            if (!parseNumber(*v, o.fps) || o.fps < 1 || o.fps > 1000)
                return error = "--fps needs a frame rate from 1 to 1000, not \"" + *v + "\"", std::nullopt;
        } else if (a == "--data") {
            const std::string* v = value("a folder");
            if (!v) return std::nullopt;
            o.dataDir = *v;
        } else {
            error = "unknown argument \"" + a + "\"";
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace app
