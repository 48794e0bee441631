// The window's drawing of the gameplay scene: its own cost per frame (scene
// state to the draw list) as a ratio to the headless frame, and the frames per
// second of the whole window loop at 1280x720 when a display is there (run
// scripts/bench under xvfb-run for the virtual display's figure).
#ifdef MD_WINDOW
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>

#include "engine/core/World.h"
#include "LevelWorld.h"
#include "engine/present/DrawList.h"
#include "engine/present/GameWindow.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kDt = 1.0f / 60.0f;

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_DrawListOverHeadlessFrame(benchmark::State& state) {
    auto w = bench::runningLevelWorld();
    if (!w) return state.SkipWithError("scene 2 did not load");
    eng::DrawList list;
    double frame = 0, draw = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        w->frame(kDt);
        const auto t1 = Clock::now();
        eng::buildDrawList(*w, list);
        const auto t2 = Clock::now();
        frame += seconds(t1 - t0);
        draw += seconds(t2 - t1);
        benchmark::DoNotOptimize(list.passes.data());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["frame_us"] = frame / n * 1e6;
    state.counters["draw_us"] = draw / n * 1e6;
    state.counters["draw_per_frame"] = frame > 0 ? draw / frame : 0.0;
    state.SetLabel(std::to_string(list.itemCount()) + " things drawn");
}
BENCHMARK(BM_DrawListOverHeadlessFrame)->Unit(benchmark::kMicrosecond);

void BM_WindowFrame1280x720(benchmark::State& state) {
    if (!eng::GameWindow::displayAvailable()) return state.SkipWithError("no display (run under xvfb-run)");
    auto w = bench::runningLevelWorld();
    if (!w) return state.SkipWithError("scene 2 did not load");
    std::string error;
    eng::WindowOptions o;
    o.vsync = false;  // the machine's own speed, not the display's rate
    auto win = eng::GameWindow::open(*w, o, error);
    if (!win) return state.SkipWithError(error.c_str());
    for (auto _ : state) {
        win->pollEvents();
        w->frame(kDt);
        win->draw();
        win->present();
        glFinish();  // the frame is counted once it is on the screen
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.SetLabel(std::to_string(win->width()) + "x" + std::to_string(win->height()) + ", " +
                   reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}
BENCHMARK(BM_WindowFrame1280x720)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
#endif
