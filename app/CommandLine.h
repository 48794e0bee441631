#pragma once
#include <optional>
#include <string>
#include <vector>

namespace app {

// A game value chosen on the command line, as the selection screens would choose it.
struct Choice {
    bool given = false;
    int value = 0;
};

// A picture of the window written when the game clock reaches `seconds`.
struct Screenshot {
    std::string file;
    float seconds = 0.0f;
};

struct Options {
    int scene = 0;
    bool sceneGiven = false;
    float seconds = 10.0f;
    bool secondsGiven = false;  // a window without it stays open until closed
    bool headless = false;      // no window even when a display is there
    bool shadows = true;        // the window draws the shadows a light asks for
    std::vector<Screenshot> screenshots;
    int fps = 60;
    bool listComponents = false;
    bool help = false;
    std::string dataDir;
    std::string playFile;  // a play script to run instead of a timed run
    Choice level, vehicle, mode, environment;
};

// Parses the arguments (without the program name). On a bad argument returns
// nothing and fills `error`.
std::optional<Options> parseCommandLine(const std::vector<std::string>& args, std::string& error);

// The scene a run starts in: the one asked for, else the gameplay scene a
// chosen level is played in (the bike scene for the bike-mode levels), else the main menu.
int startScene(const Options& o);

const char* usage();

}  // namespace app
