#pragma once
// Stage tables of the route missions as data: rows keyed by (level, stage),
// each a list of steps on the owner's object arrays run in written order, and
// a "then" that the owner carries out. One interpreter serves every table.
//
// Writing a table (constexpr, checked when it compiles):
//
//   using namespace game::rows;
//   enum Arr : int { passanger, cam, stops };      // the owner's arrays
//   enum class Then : int { none, fade, win };     // the owner's "then" kinds
//   inline constexpr std::array kCutScenes = {
//       row(2, 1, {on(cam, 1), walk(passanger, 2)}, then(Then::fade, 3.5f)),
//       anyStage(2, {off(passanger, 3)}, then(Then::win, 2.0f)),       // "any other" after the others
//       stageRange(14, 1, 7, {on(stops, 2).plusStage()}, ...),          // s[count + 2]
//   };
//   const StageRow* r = findStageRow(kCutScenes, level, count);       // null: no row at all
//   if (r) runStageSteps(*r, count, ctx);                              // an empty row runs nothing
//
// What a missing row means (nothing, only a fade-in, a release) is the caller's
// choice, so the lookup tells "no row" (null) from "a row without steps".
#include <array>
#include <climits>
#include <functional>
#include <initializer_list>
#include <span>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class World;
}

namespace game {

enum class StepKind : unsigned char {
    on,            // switched on
    off,           // switched off
    walk,          // spline-path mover enabled and the "Walk" clip played
    clip,          // the default animation clip played
    clipAndMover,  // the default clip played and the spline-path mover enabled
    storySprite,   // the sprite component shows sprite `value`, the object scaled to 1
    fuelFull,      // the tank full (`fuelamount` 1) and the object's clipped sprite drawn full
    destroy,       // the object destroyed
    scale,         // scaled uniformly to `value`
    setStage,      // the stage counter set to `value` (or moved by it, with plusStage)
    custom,        // handed to the owner's callback with its array, index and value
};

// One step over entries `index` to `last` of the owner's array `array`. With
// `relative` the indexes (for setStage: the value) count from the current stage.
struct StageStep {
    StepKind kind = StepKind::on;
    int array = 0;
    int index = 0;
    int last = 0;
    float value = 0.0f;
    bool relative = false;

    // s[count + k] instead of s[k]; count + n instead of n.
    constexpr StageStep plusStage() const {
        StageStep s = *this;
        s.relative = true;
        return s;
    }
};

// The owner's "then" kind (an enum of its own) and its number (seconds, a sprite, ...).
struct StageThen {
    int kind = 0;
    float value = 0.0f;
};

inline constexpr int kMaxStageSteps = 12;

struct StageRow {
    int level = 0;
    int stageFrom = 0;  // the row answers stages stageFrom to stageTo
    int stageTo = 0;
    std::array<StageStep, kMaxStageSteps> steps{};
    int stepCount = 0;
    StageThen then{};

    constexpr std::span<const StageStep> stepList() const {
        return std::span<const StageStep>(steps.data(), static_cast<std::size_t>(stepCount));
    }
};

// ---- Row builders ----
// In their own namespace, since game classes take short names such as `walk`
// and `scale`; tables say `using namespace game::rows;`.
namespace rows {

namespace detail {
// Not constexpr on purpose: a row with too many steps, or a range written
// backwards, fails the build where the table is compiled.
inline void tooManySteps() {}
inline void backwardsRange() {}

constexpr StageRow make(int level, int from, int to, std::initializer_list<StageStep> steps, StageThen then) {
    StageRow r;
    r.level = level;
    r.stageFrom = from;
    r.stageTo = to;
    r.then = then;
    if (steps.size() > static_cast<std::size_t>(kMaxStageSteps)) tooManySteps();
    for (const StageStep& s : steps) {
        if (r.stepCount == kMaxStageSteps) break;
        if (s.last < s.index) backwardsRange();
        r.steps[static_cast<std::size_t>(r.stepCount++)] = s;
    }
    return r;
}
}  // namespace detail

constexpr StageRow row(int level, int stage, std::initializer_list<StageStep> steps, StageThen then = {}) {
    return detail::make(level, stage, stage, steps, then);
}
constexpr StageRow stageRange(int level, int from, int to, std::initializer_list<StageStep> steps,
                              StageThen then = {}) {
    return detail::make(level, from, to, steps, then);
}
// Every stage of the level (after the level's other rows it reads "any other").
constexpr StageRow anyStage(int level, std::initializer_list<StageStep> steps, StageThen then = {}) {
    return detail::make(level, INT_MIN, INT_MAX, steps, then);
}

template <class E>
constexpr StageThen then(E kind, float value = 0.0f) {
    return StageThen{static_cast<int>(kind), value};
}

template <class A>
constexpr StageStep stepOf(StepKind kind, A array, int first, int last, float value = 0.0f) {
    return StageStep{kind, static_cast<int>(array), first, last, value, false};
}
template <class A>
constexpr StageStep on(A array, int first, int last = -1) {
    return stepOf(StepKind::on, array, first, last < 0 ? first : last);
}
template <class A>
constexpr StageStep off(A array, int first, int last = -1) {
    return stepOf(StepKind::off, array, first, last < 0 ? first : last);
}
template <class A>
constexpr StageStep walk(A array, int first, int last = -1) {
    return stepOf(StepKind::walk, array, first, last < 0 ? first : last);
}
template <class A>
constexpr StageStep clip(A array, int first, int last = -1) {
    return stepOf(StepKind::clip, array, first, last < 0 ? first : last);
}
template <class A>
constexpr StageStep clipAndMover(A array, int first, int last = -1) {
    return stepOf(StepKind::clipAndMover, array, first, last < 0 ? first : last);
}
template <class A>
constexpr StageStep storySprite(A array, int index, int sprite) {
    return stepOf(StepKind::storySprite, array, index, index, static_cast<float>(sprite));
}
template <class A>
constexpr StageStep fuelFull(A gauge, int index = 0) {
    return stepOf(StepKind::fuelFull, gauge, index, index);
}
template <class A>
constexpr StageStep destroy(A array, int index = 0) {
    return stepOf(StepKind::destroy, array, index, index);
}
template <class A>
constexpr StageStep scale(A array, int index, float to) {
    return stepOf(StepKind::scale, array, index, index, to);
}
constexpr StageStep setStage(int value) { return StageStep{StepKind::setStage, 0, 0, 0, static_cast<float>(value), false}; }
// A step the owner carries out itself: `code` is the owner's, as are the array and index.
template <class C>
constexpr StageStep custom(C code, int index = 0, float value = 0.0f) {
    return StageStep{StepKind::custom, static_cast<int>(code), index, index, value, false};
}

}  // namespace rows

// ---- Lookup and run ----

// The first row, in written order, for the level whose stages include `stage`;
// null when the table has none.
const StageRow* findStageRow(std::span<const StageRow> rows, int level, int stage);

// What the steps act on. `object` maps (array, index) to the owner's entry (an
// empty reference is skipped); `stage` is the counter setStage writes (skipped
// when null); `custom` gets the custom steps (skipped when unset).
struct StageContext {
    eng::World* world = nullptr;
    std::function<eng::Ref<eng::GameObject>(int array, int index)> object;
    int* stage = nullptr;
    std::function<void(const StageStep& step, int stage)> custom;
};

// Runs the row's steps in order; `stage` is the stage the row was looked up with.
void runStageSteps(const StageRow& row, int stage, const StageContext& ctx);
void runStageStep(const StageStep& step, int stage, const StageContext& ctx);

// A context over RefLists indexed by array id (entries may be null).
std::function<eng::Ref<eng::GameObject>(int, int)> stageArrays(
    std::initializer_list<const eng::RefList<eng::GameObject>*> lists);

}  // namespace game
