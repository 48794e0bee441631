#pragma once
// The stage table of the park-and-hold routes (levels 1 to 8): what each
// stop's cut-scene plays on arrival, which end step follows after how long,
// and which actors the end of the stage switches.
#include <array>
#include <span>

#include "game/levelflow/LevelTables.h"
#include "game/missions/StageRows.h"

namespace game::parkhold {

// The stop's arrays that the rows name: its actors a0 to a3 and the fuel gauge's fill.
enum Arr : int { actors, gauge };
// The step called by name after the cut-scene.
enum class EndStep : int { controlhide, wait };
// The row's own step: the win flag set at once.
enum class Own : int { win };

inline constexpr float kLastStopDelay = 6.0f;

namespace detail {
using namespace game::rows;
constexpr StageStep play(int first, int last = -1) { return clipAndMover(actors, first, last); }
constexpr StageStep show(int first, int last = -1) { return on(actors, first, last); }
constexpr StageStep win() { return custom(Own::win); }
constexpr StageThen toControlhide(float seconds) { return then(EndStep::controlhide, seconds); }
constexpr StageThen toWait() { return then(EndStep::wait, kLastStopDelay); }
// Stage 1 of levels 3 and 6: a1 off, a0 shown with its clip, the tank and gauge full.
constexpr StageRow refuelling(int level) {
    return row(level, 1, {off(actors, 1), show(0), clip(actors, 0), fuelFull(gauge)}, toControlhide(5));
}
}  // namespace detail

// On arrival, keyed by (level, `count`).
inline constexpr std::array kArrivals = [] {
    using namespace detail;
    return std::array{
        row(1, 1, {play(0), play(1)}, toControlhide(8)),
        row(1, 2, {show(0), play(0)}, toControlhide(6)),
        row(1, 3, {show(0), play(0), win()}, toWait()),
        row(2, 1, {play(0)}, toControlhide(8)),
        row(2, 2, {win(), show(0), play(0)}, toWait()),
        refuelling(3),
        row(3, 2, {play(0)}, toControlhide(8)),
        row(3, 3, {win(), play(0)}, toWait()),
        row(4, 1, {play(0), play(1), play(2)}, toControlhide(8)),
        row(4, 2, {show(0), play(0)}, toControlhide(6)),
        row(4, 3, {show(0), play(0)}, toControlhide(6)),
        row(4, 4, {show(0), play(0), win()}, toWait()),
        row(5, 1, {play(0), play(1)}, toControlhide(8)),
        row(5, 2, {show(0, 1), play(0), play(1)}, toControlhide(6)),
        row(5, 3, {show(0), play(0)}, toControlhide(6)),
        row(5, 4, {show(0), play(0), win()}, toWait()),
        refuelling(6),
        row(6, 2, {play(0), play(1)}, toControlhide(8)),
        row(6, 3, {show(0, 1), play(0), play(1), win()}, toWait()),
        row(7, 1, {play(0)}, toControlhide(8)),
        row(7, 2, {play(0), play(1)}, toControlhide(6)),
        row(7, 3, {show(0), play(0)}, toControlhide(6)),
        row(7, 4, {show(0), play(0), win()}, toWait()),
        row(8, 1, {play(0)}, toControlhide(8)),
        row(8, 2, {play(0)}, toControlhide(6)),
        row(8, 3, {play(0)}, toControlhide(8)),
        row(8, 4, {play(0)}, toControlhide(8)),
        row(8, 5, {show(0, 3), play(0, 3)}, toControlhide(8)),
        row(8, 6, {show(0, 3), play(0, 3), win()}, toWait()),
    };
}();

// At the end of a stage (`controlhide`), keyed the same way; a last stop has none.
inline constexpr std::array kStageEnds = [] {
    using namespace detail;
    return std::array{
        row(1, 1, {off(actors, 0, 1)}), row(1, 2, {off(actors, 0)}),
        row(2, 1, {off(actors, 0)}),
        row(3, 1, {off(actors, 0), show(1)}), row(3, 2, {off(actors, 0)}),
        row(4, 1, {off(actors, 0, 2)}), row(4, 2, {off(actors, 0)}), row(4, 3, {off(actors, 0)}),
        row(5, 1, {off(actors, 0, 1)}), row(5, 2, {off(actors, 0, 1)}), row(5, 3, {off(actors, 0)}),
        row(6, 1, {off(actors, 0), show(1)}), row(6, 2, {off(actors, 0, 1)}),
        row(7, 1, {off(actors, 0)}), row(7, 2, {off(actors, 0, 1)}), row(7, 3, {off(actors, 0)}),
        row(8, 1, {off(actors, 0)}), row(8, 2, {off(actors, 0)}), row(8, 3, {off(actors, 0)}),
        row(8, 4, {off(actors, 0)}), row(8, 5, {off(actors, 0, 3)}),
    };
}();

// Stops of levels 1 to 8: the stage counter never goes past the last.
inline constexpr std::array<int, 8> kStops = {3, 2, 3, 4, 4, 3, 4, 6};

constexpr int lastStage(int level) {
    const int* n = byLevel(kStops, level);
    return n ? *n : 0;
}

// Levels whose stage end writes the stage counter to the debug log.
constexpr bool logsStage(int level) { return level == 1 || (level >= 4 && level <= 8); }

}  // namespace game::parkhold
