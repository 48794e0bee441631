/*
 * Runs the world frame by frame in a window, with sound, until something ends the run. Each pass
 * polls the window, lets a play script act, steps the world, draws, takes the screenshots that are
 * due and only then presents the picture. Closing the window or a quit ends any run; beyond that a
 * script decides its own end, and a run without one stops at the time limit or, if none was given,
 * after the last screenshot.
 */
#include "WindowLoop.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>

#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/present/GameWindow.h"
#include "engine/present/SdlAudio.h"
#include "play/PlayRunner.h"

namespace app {

bool wantsWindow(const Options& o) { return !o.headless && eng::GameWindow::displayAvailable(); }

int runInWindow(eng::World& world, const Options& o, play::PlayRunner* runner) {
    std::string error;
    eng::WindowOptions wo;
    wo.shadows = o.shadows;
    std::unique_ptr<eng::GameWindow> window = eng::GameWindow::open(world, wo, error);
    if (!window) {
        std::cerr << "mission-drive: " << error << "; running without a window\n";
        return -1;
    }
    if (auto out = eng::makeSdlAudioOutput(world)) world.service<eng::Audio>().setOutput(std::move(out));

    // Sorted by time so that a single index, nextShot, can walk them; shots for the same second
    // keep their command-line order.
    std::vector<Screenshot> shots = o.screenshots;
    std::stable_sort(shots.begin(), shots.end(), [](const Screenshot& a, const Screenshot& b) { return a.seconds < b.seconds; });
    std::size_t nextShot = 0;
    int failedShots = 0;
    const float fixedDt = 1.0f / static_cast<float>(o.fps);
    const double tick = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();

    for (;;) {
        if (!window->pollEvents()) {
            if (runner) runner->stopped("the window was closed");
            break;
        }
        // Ticked before the frame, so that this frame sees the input a step injects. A finished
        // script leaves before the quit test, so a quit during its last step does not turn into a
        // failure.
        if (runner && !runner->tick()) break;
        if (world.quitRequested()) {
            if (runner) runner->stopped("the game quit");
            break;
        }
        // A play script steps the fixed delta, as it does headless; the player's
        // game runs on real time, capped as the engine caps a long frame.
        const Uint64 now = SDL_GetPerformanceCounter();
        const float real = static_cast<float>(static_cast<double>(now - last) / tick);
        last = now;
        world.frame(runner ? fixedDt : std::min(real, eng::Time::kMaxDelta));
        window->draw();
        // A loop, since one long frame can pass the times of several shots. The 1e-6 absorbs
        // rounding in the clock.
        while (nextShot < shots.size() && world.time().timeExact() + 1e-6 >= shots[nextShot].seconds) {
            if (window->screenshot(shots[nextShot].file, error)) std::cout << "screenshot: " << shots[nextShot].file << "\n";
            else {
                std::cerr << "mission-drive: " << error << "\n";
                ++failedShots;
            }
            ++nextShot;
        }
        window->present();
        if (runner) continue;
        if (o.secondsGiven && world.time().timeExact() + 1e-6 >= o.seconds) break;
        if (!o.secondsGiven && !shots.empty() && nextShot == shots.size()) break;
        // Paced to the game's frame rate when the display's vsync does not hold it there.
        const int fps = world.time().targetFrameRate() > 0 ? world.time().targetFrameRate() : o.fps;
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / tick;
        // At 60 fps with 5 ms spent, about 11.7 ms are left and the delay is 11 ms, rounded down
        // to whole milliseconds.
        const double left = 1.0 / fps - spent;
        if (left > 0.002) SDL_Delay(static_cast<Uint32>(left * 1000.0));
    }
    std::cout.flush();
    // With a runner, main() goes by the script's result and uses this code only to see that a
    // window was open.
    return failedShots > 0 ? 1 : 0;
}

}  // namespace app
