#pragma once
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    int scene = 0;
    float seconds = 10.0f;
    int fps = 60;
    bool listComponents = false;
    bool help = false;
    std::string dataDir;
};

// Parses the arguments (without the program name). On a bad argument returns
// nothing and fills `error`.
std::optional<Options> parseCommandLine(const std::vector<std::string>& args, std::string& error);

const char* usage();

}  // namespace app
