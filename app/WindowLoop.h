#pragma once
// The game in a window (builds with the window front end only).
#include "CommandLine.h"

namespace eng {
class World;
}
namespace play {
class PlayRunner;
}

namespace app {

// Whether this run shows a window: a display is there and --headless was not given.
bool wantsWindow(const Options& o);

// Runs the loaded world in a window until it is closed or the game quits; a
// play script, when given, decides the frames (on the fixed delta) and ends the
// run. Returns the process's exit code, or -1 when no window opens (the caller
// then runs headless).
int runInWindow(eng::World& world, const Options& o, play::PlayRunner* runner);

}  // namespace app
