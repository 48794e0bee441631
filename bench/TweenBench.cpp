// Ten thousand running tweens stepped in whole frames, beside a plain loop doing
// the same interpolation on bare vectors.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenService.h"

namespace {

// Shared by both benchmarks, so that their times are for the same number of items.
constexpr int kTweens = 10000;

void BM_TweenFrameOf10000(benchmark::State& state) {
    eng::WorldConfig c;
    c.prefsPath = ":memory:";
    eng::World w(c);
    const eng::EaseType curves[] = {eng::EaseType::linear, eng::EaseType::easeOutElastic, eng::EaseType::easeInOutSine,
                                    eng::EaseType::easeOutExpo};
    // The remainders mix durations of 1 to 7 seconds, four curves, two loop types and three kinds
    // of tween. Tween 10 takes 4 seconds, easeInOutSine, loop, and rotates. Odd indices ping-pong,
    // so the elastic and expo curves always do.
    for (int i = 0; i < kTweens; ++i) {
        eng::GameObject* g = w.createObject("Tweened" + std::to_string(i));
        eng::TweenArgs args{{"time", 1.0f + static_cast<float>(i % 7)},
                            {"easetype", curves[i % 4]},
                            {"looptype", i % 2 ? eng::LoopType::pingPong : eng::LoopType::loop},
                            {"islocal", true}};
        switch (i % 3) {
            case 0: args.set("y", 5.0f); eng::moveTo(*g, args); break;
            case 1: args.set("z", 1080.0f); eng::rotateTo(*g, args); break;
            default: args.set("x", 2.0f), args.set("y", 2.0f); eng::scaleTo(*g, args); break;
        }
    }
    // One frame outside the timing, so that first-frame work is not measured.
    w.frame(1.0f / 60.0f);
    for (auto _ : state) w.frame(1.0f / 60.0f);
    // Every tween loops, so the count must still be whole; otherwise the run is marked as failed,
    // since it timed fewer tweens.
    if (w.service<eng::TweenService>().count() != kTweens) state.SkipWithError("tweens ended");
    state.SetLabel("10000 tweens: move, rotate, scale");
}
BENCHMARK(BM_TweenFrameOf10000)->Unit(benchmark::kMicrosecond);

// The same interpolation on plain structures, without objects or transforms.
void BM_TweenBaselinePlainLerp(benchmark::State& state) {
    struct Plain {
        eng::Vec3 from{0, 0, 0}, to{0, 5, 0}, value{0, 0, 0};
        float elapsed = 0, length = 2;
    };
    std::vector<Plain> items(kTweens);
    const float dt = 1.0f / 60.0f;
    for (auto _ : state) {
        for (Plain& p : items) {
            p.elapsed += dt;
            // Keeps the fraction below 1; the overshoot is dropped.
            if (p.elapsed >= p.length) p.elapsed = 0;
            p.value = p.from + (p.to - p.from) * (p.elapsed / p.length);
        }
        // Makes the results count as used, so the loop is not optimised away.
        benchmark::DoNotOptimize(items.data());
    }
}
BENCHMARK(BM_TweenBaselinePlainLerp)->Unit(benchmark::kMicrosecond);

}  // namespace
