/*
 * Looks up the row for a level and stage and carries out its steps on the owner's objects. Steps
 * that change the stage counter or belong to the owner are dealt with first, since they need no
 * object; the others are resolved through the context's `object` function and applied entry by
 * entry. The stage is passed in by value and stays the same for the whole row, whatever a step
 * writes to the counter.
 */
#include "game/missions/StageRows.h"

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/World.h"
#include "engine/packages/path/PathMover.h"
#include "engine/ui/sprites/Sprite.h"
#include "game/state/GameManager.h"

namespace game {

namespace {

void enableMover(eng::GameObject& g) {
    if (auto* m = g.getComponent<eng::PathMover>()) m->setEnabled(true);
}

void playDefault(eng::GameObject& g) {
    if (auto* a = g.getComponent<eng::Animation>()) a->play();
}

// Applies one step to one existing object. A missing component skips only its own part:
// `storySprite` still sets the scale to 1 on an object without a sprite.
void apply(const StageStep& step, eng::GameObject& g, const StageContext& ctx) {
    switch (step.kind) {
        case StepKind::on: g.setActive(true); break;
        case StepKind::off: g.setActive(false); break;
        case StepKind::walk:
            enableMover(g);
            if (auto* a = g.getComponent<eng::Animation>()) a->play("Walk");
            break;
        case StepKind::clip: playDefault(g); break;
        case StepKind::clipAndMover:
            playDefault(g);
            enableMover(g);
            break;
        case StepKind::storySprite:
            if (auto* s = g.getComponent<eng::Sprite>()) s->spriteId = std::to_string(static_cast<int>(step.value));
            g.transform().setLocalScale({1.0f, 1.0f, 1.0f});
            break;
        case StepKind::fuelFull: {
            GameManager& gm = GameManager::Instance();
            // Reached only through an existing gauge entry: if the scene lacks it, the tank is not
            // filled either.
            gm.fuelamount = 1.0f;
            if (auto* bar = g.getComponent<eng::ClippedSprite>()) bar->clipRect = {0.0f, 0.0f, gm.fuelamount, 1.0f};
            break;
        }
        case StepKind::destroy:
            if (ctx.world) ctx.world->destroy(&g);
            break;
        case StepKind::scale: g.transform().setLocalScale({step.value, step.value, step.value}); break;
        // runStageStep returns before apply for these two kinds.
        case StepKind::setStage:
        case StepKind::custom: break;
    }
}

}  // namespace

// Both ends of the stage range count, and the first match wins. With row(2, 1) written before
// anyStage(2), stage 1 gets the first and stage 5 the second; in the other order row(2, 1) would
// never be found. The pointer leads into `rows`, so the table must outlive it.
const StageRow* findStageRow(std::span<const StageRow> rows, int level, int stage) {
    for (const StageRow& r : rows)
        if (r.level == level && stage >= r.stageFrom && stage <= r.stageTo) return &r;
    return nullptr;
}

void runStageStep(const StageStep& step, int stage, const StageContext& ctx) {
    if (step.kind == StepKind::setStage) {
        const int v = static_cast<int>(step.value);
        // Counts from the `stage` argument, not from the counter: at stage 3 a relative value of 2
        // writes 5, even if an earlier step changed the counter.
        if (ctx.stage) *ctx.stage = step.relative ? stage + v : v;
        return;
    }
    if (step.kind == StepKind::custom) {
        // Called once with the step as written; a range or a relative index is left for the owner
        // to work out.
        if (ctx.custom) ctx.custom(step, stage);
        return;
    }
    if (!ctx.object) return;
    const int shift = step.relative ? stage : 0;
    // on(stops, 2).plusStage() at stage 3 has a shift of 3 and switches on entry 5.
    for (int k = step.index; k <= step.last; ++k) {
        // Entries the scene lacks are skipped, one by one.
        eng::Ref<eng::GameObject> g = ctx.object(step.array, k + shift);
        if (g) apply(step, *g, ctx);
    }
}

void runStageSteps(const StageRow& row, int stage, const StageContext& ctx) {
    for (const StageStep& s : row.stepList()) runStageStep(s, stage, ctx);
}

// The returned function keeps pointers to the lists, not copies: it sees later changes to them,
// and the lists must outlive it.
std::function<eng::Ref<eng::GameObject>(int, int)> stageArrays(
    std::initializer_list<const eng::RefList<eng::GameObject>*> lists) {
    std::vector<const eng::RefList<eng::GameObject>*> table(lists);
    return [table = std::move(table)](int array, int index) -> eng::Ref<eng::GameObject> {
        if (array < 0 || static_cast<std::size_t>(array) >= table.size() || !table[static_cast<std::size_t>(array)])
            return {};
        return (*table[static_cast<std::size_t>(array)])[index];
    };
}

}  // namespace game
