// Whole frames, find by name and scene loading, each beside a baseline measured in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Register.h"
#include "engine/core/World.h"
#include "LevelWorld.h"
#include "game/state/GameManager.h"

namespace {

// A behaviour that looks another object up by name every frame and writes to it.
struct Seeker : eng::Behaviour {
    std::string targetName;
    int hits = 0;
    void update() override {
        if (eng::GameObject* g = world().find(targetName)) {
            eng::Vec3 p = g->transform().localPosition();
            p.x += time().deltaTime();
            g->transform().setLocalPosition(p);
            ++hits;
        }
    }
};

std::unique_ptr<eng::World> syntheticScene(int objects, int behaviours) {
    eng::WorldConfig c;
    c.prefsPath = ":memory:";
    auto w = std::make_unique<eng::World>(c);
    std::vector<eng::GameObject*> all;
    for (int i = 0; i < objects; ++i) {
        eng::GameObject* parent = i >= 10 ? all[static_cast<std::size_t>(i % 10)] : nullptr;
        all.push_back(w->createObject("Object" + std::to_string(i), parent));
    }
    for (int i = 0; i < behaviours; ++i) {
        auto* s = all[static_cast<std::size_t>(i * 3 % objects)]->addComponent<Seeker>();
        s->targetName = "Object" + std::to_string((i * 7 + 11) % objects);
    }
    w->frame(1.0f / 60.0f);
    return w;
}

void BM_FrameOfSyntheticScene(benchmark::State& state) {
    auto w = syntheticScene(2000, 500);
    for (auto _ : state) w->frame(1.0f / 60.0f);
    state.SetLabel("2000 objects, 500 behaviours");
}
BENCHMARK(BM_FrameOfSyntheticScene);

// The same work on plain structures: a hash lookup by name and a field write per behaviour.
void BM_FrameBaselinePlainLoop(benchmark::State& state) {
    struct Plain {
        float x = 0;
        bool active = true;
    };
    std::vector<Plain> objects(2000);
    std::unordered_map<std::string, std::size_t> byName;
    for (std::size_t i = 0; i < objects.size(); ++i) byName["Object" + std::to_string(i)] = i;
    std::vector<std::string> targets;
    for (int i = 0; i < 500; ++i) targets.push_back("Object" + std::to_string((i * 7 + 11) % 2000));
    float dt = 1.0f / 60.0f;
    for (auto _ : state) {
        for (const std::string& t : targets) {
            auto it = byName.find(t);
            if (it != byName.end() && objects[it->second].active) objects[it->second].x += dt;
        }
        benchmark::DoNotOptimize(objects.data());
    }
}
BENCHMARK(BM_FrameBaselinePlainLoop);

void BM_FindByName(benchmark::State& state) {
    auto w = syntheticScene(10000, 0);
    int i = 0;
    std::vector<std::string> names;
    for (int k = 0; k < 64; ++k) names.push_back("Object" + std::to_string(k * 151 % 10000));
    for (auto _ : state) benchmark::DoNotOptimize(w->find(names[static_cast<std::size_t>(i++ & 63)]));
    state.SetLabel("10000 objects");
}
BENCHMARK(BM_FindByName);

std::string writeSceneFile(int objects) {
    std::string path = (std::filesystem::temp_directory_path() / "md-bench-scene.json").string();
    std::ofstream out(path);
    out << "{ \"objects\": [";
    for (int i = 0; i < objects / 10; ++i) {
        out << (i ? "," : "") << "{ \"name\": \"Group" << i << "\", \"position\": [" << i << ", 0, 0], \"children\": [";
        for (int k = 0; k < 9; ++k)
            out << (k ? "," : "") << "{ \"name\": \"Item" << i << "_" << k << "\", \"rotation\": [0, " << k * 10
                << ", 0], \"scale\": [1, 1, 1] }";
        out << "] }";
    }
    out << "] }";
    return path;
}

void BM_LoadSceneFile(benchmark::State& state) {
    std::string path = writeSceneFile(2000);
    eng::WorldConfig c;
    c.prefsPath = ":memory:";
    eng::World w(c);
    for (auto _ : state) {
        if (!w.loadSceneFile(path)) state.SkipWithError("load failed");
    }
    state.SetLabel("2000 objects");
    std::filesystem::remove(path);
}
BENCHMARK(BM_LoadSceneFile)->Unit(benchmark::kMillisecond);

// Loading a scene over a loaded copy of itself, beside the first load of it into an empty world,
// both timed in each iteration: the reported time is the reload, "vsFirstLoad" the ratio of the
// two. Unloading is linear when the ratio stays flat as the scene grows.
void BM_ReloadSceneFile(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const int objects = static_cast<int>(state.range(0));
    std::string path = writeSceneFile(objects);
    eng::WorldConfig c;
    c.prefsPath = ":memory:";
    double first = 0, reload = 0;
    for (auto _ : state) {
        eng::World w(c);
        const auto t0 = Clock::now();
        const bool firstOk = w.loadSceneFile(path);
        const auto t1 = Clock::now();
        const bool reloadOk = w.loadSceneFile(path);
        const auto t2 = Clock::now();
        if (!firstOk || !reloadOk) {
            state.SkipWithError("load failed");
            break;
        }
        first += std::chrono::duration<double>(t1 - t0).count();
        const double r = std::chrono::duration<double>(t2 - t1).count();
        reload += r;
        state.SetIterationTime(r);
    }
    if (first > 0) {
        state.counters["vsFirstLoad"] = reload / first;
        state.counters["firstLoadMs"] = benchmark::Counter(first * 1e3, benchmark::Counter::kAvgIterations);
    }
    state.SetLabel(std::to_string(objects) + " objects");
    std::filesystem::remove(path);
}
BENCHMARK(BM_ReloadSceneFile)->Arg(500)->Arg(2000)->Arg(8000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// Whole frames of the gameplay scene with a level running, and loading that scene.

using bench::levelClockRunning;

void BM_FrameOfGameplayScene(benchmark::State& state) {
    auto w = bench::runningLevelWorld();
    if (!w || !levelClockRunning(*w)) {
        state.SkipWithError(w ? "the level did not start" : "scene 2 did not load");
        return;
    }
    game::GameManager& gm = game::GameManager::Instance();
    const float countdown = gm.timer;
    std::int64_t stopped = 0;
    for (auto _ : state) {
        // The level times out after a few minutes of its frames; a run holds many more, and
        // frames of a frozen clock cost a fraction of running ones. Wind the countdown back
        // before it ends, as a player's bonus time would, outside the timed region.
        if (gm.timer < 2.0f) {
            state.PauseTiming();
            gm.timer = countdown;
            state.ResumeTiming();
        }
        w->frame(1.0f / 60.0f);
        stopped += levelClockRunning(*w) ? 0 : 1;
    }
    if (stopped > 0) state.SkipWithError("the level's clock stopped during timed frames");
    state.SetLabel(std::to_string(w->objectCount()) + " objects, level running");
}
BENCHMARK(BM_FrameOfGameplayScene)->Unit(benchmark::kMicrosecond);

void BM_LoadGameplayScene(benchmark::State& state) {
    eng::WorldConfig c;
    c.prefsPath = ":memory:";
    eng::World w(c);
    for (auto _ : state)
        if (!w.loadSceneNow(2)) state.SkipWithError("scene 2 did not load");
    state.SetLabel(std::to_string(w.objectCount()) + " objects");
}
BENCHMARK(BM_LoadGameplayScene)->Unit(benchmark::kMillisecond);

}  // namespace
