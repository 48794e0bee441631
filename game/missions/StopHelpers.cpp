/*
 * Fills and empties the bars of the stops, and decides when a vehicle has parked. The trigger-held
 * bar is a simple timer over a progress the caller owns. The parking test has a core on plain
 * values and a scene version that reads the bar, runs the core and writes the result back. The
 * stop operations at the end change the timer or `count` in GameManager, call the stop's "wait"
 * later or enter the level-end guard.
 */
#include "game/missions/StopHelpers.h"

#include <glm/geometric.hpp>

#include "engine/anim/Animation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/ui/sprites/Sprite.h"
#include "game/levelflow/MissionHelpers.h"
#include "game/state/GameManager.h"
#include "game/state/SceneRefs.h"

namespace game {

float clipWidth(const eng::Ref<eng::GameObject>& fill) {
    if (!fill) return 0.0f;
    const auto* s = fill->getComponent<eng::ClippedSprite>();
    return s ? s->clipRect.width : 0.0f;
}

void setClipWidth(const eng::Ref<eng::GameObject>& fill, float width) {
    if (!fill) return;
    if (auto* s = fill->getComponent<eng::ClippedSprite>()) s->clipRect = {0.0f, 0.0f, width, 1.0f};
}

// ---- Trigger-held bar ----

bool fillHeldBar(eng::World& world, const HeldBar& bar, float& progress, float dt) {
    setActive(bar.frame, true);
    setPauseButtonEnabled(world, false);
    // At the default rate of 0.4 a bar that starts empty is full after 2.5 s in the trigger.
    progress += bar.rate * dt;
    setClipWidth(bar.fill, progress);
    // Without a fill there is nothing to read the width from; the progress stands in.
    const float width = bar.fill && bar.fill->getComponent<eng::ClippedSprite>() ? clipWidth(bar.fill) : progress;
    // A missing frame counts as shown, so a stop without one can still complete.
    const bool frameShown = !bar.frame || bar.frame->activeSelf();
    return frameShown && width >= 1.0f;
}

void takeHeldBar(const HeldBar& bar, float& progress) {
    progress = 0.0f;
    setClipWidth(bar.fill, 0.0f);
    setActive(bar.frame, false);
}

void dropHeldBar(eng::World& world, const HeldBar& bar, float& progress) {
    progress = 0.0f;
    setPauseButtonEnabled(world, true);
    setClipWidth(bar.fill, 0.0f);
    setActive(bar.frame, false);
}

// ---- Hold-to-park test ----

bool holdStep(const HoldRule& rule, float distance, float yawDiff, float dt, int level, float& progress,
              HoldView& view) {
    // Comes before the radius test, which returns early at this distance and would leave the bar
    // up. With kParkHold, a distance of 2 passes neither test: nothing is gained and nothing lost.
    if (distance >= rule.lostAt) {
        view.barShown = false;
        progress = 0.0f;
    }
    if ((rule.levelTest && level < 1) || distance > rule.radius) return false;
    view.barShown = true;
    // The first half is gained whatever the yaw, so the bar starts to move before the vehicle is
    // aligned.
    if (progress < 0.5f) {
        progress += rule.rate * dt;
        view.width = progress;
    }
    if (yawDiff >= -rule.window && yawDiff <= rule.window) {
        view.barShown = true;
        // A second gain in the same frame: below 0.5 an aligned vehicle earns 0.8/s. From zero
        // that is 0.625 s to reach 0.5, then 3.75 s at 0.4/s to reach 2, about 4.4 s in all.
        progress += rule.rate * dt;
        // Halved, so the bar is full at progress 2; a vehicle that comes into line at 0.5 sees the
        // width go from 0.5 to about 0.25.
        view.width = progress / 2.0f;
    } else if (rule.resetOnMisalign) {
        view.barShown = false;
    }
    // The progress is not cleared on success, so further calls with the vehicle still aligned
    // return true again until the caller resets it.
    if (view.barShown && view.width >= 1.0f) return true;
    // With `resetOnMisalign` this also throws away the gain made above in the same frame; without
    // it the bar stays shown and the progress is kept.
    if (!view.barShown) progress = 0.0f;
    return false;
}

float yawDifference(const eng::GameObject& vehicle, const eng::GameObject& stop) {
    // The sign tells the side: vehicle at 95 and stop at 90 give 5, inside the window of 7.
    return eng::wrap360(vehicle.transform().eulerAngles().y) - eng::wrap360(stop.transform().eulerAngles().y);
}

bool holdStep(const HoldRule& rule, const eng::GameObject& vehicle, const eng::GameObject& stop,
              const HeldBar& bar, float dt, int level, float& progress, HoldView& view, float& distance,
              float& yawDiff) {
    // Measured in all three axes, so a height difference between the two positions counts against
    // the radius too.
    distance = glm::distance(vehicle.transform().position(), stop.transform().position());
    yawDiff = yawDifference(vehicle, stop);
    const bool hasFill = bar.fill && bar.fill->getComponent<eng::ClippedSprite>();
    // Read before the core runs, because between `radius` and `lostAt` it leaves `view` alone and
    // the write-back below must then change nothing.
    if (bar.frame) view.barShown = bar.frame->activeSelf();
    if (hasFill) view.width = clipWidth(bar.fill);
    const bool reached = holdStep(rule, distance, yawDiff, dt, level, progress, view);
    setActive(bar.frame, view.barShown);
    if (hasFill) setClipWidth(bar.fill, view.width);
    return reached;
}

// ---- Scene-bound stop operations ----

namespace {
void playClip(const eng::Ref<eng::GameObject>& g) {
    if (!g) return;
    if (auto* a = g->getComponent<eng::Animation>()) a->play();
}
}  // namespace

// The three stopFree variants differ in what they do to `a0`, the time added and the delay. Each
// needs `self` to answer to "wait", which is called by name.
void stopFree(eng::Behaviour& self, const eng::Ref<eng::GameObject>& a0) {
    setActive(a0, true);
    GameManager::Instance().timer += 3.0f;
    self.invoke("wait", 2.5f);
}

void stopFree1(eng::Behaviour& self, const eng::Ref<eng::GameObject>& a0) {
    playClip(a0);
    GameManager::Instance().timer += 5.0f;
    self.invoke("wait", 3.0f);
}

void stopFree2(eng::Behaviour& self, const eng::Ref<eng::GameObject>& a0) {
    playClip(a0);
    GameManager::Instance().timer += 4.0f;
    self.invoke("wait", 2.5f);
}

void stopComplete(eng::World& world) { levelEndGuard(world, WinGuard::complete); }
void stopWait1(eng::World& world) { levelEndGuard(world, WinGuard::plain); }
void stopWait(eng::World& world) { levelEndGuard(world, WinGuard::standard); }

void stopFuelstop(const eng::RefList<eng::GameObject>& extrapoints) {
    // Set, not increased, so a second call leaves the same result.
    GameManager::Instance().count = 2;
    setActive(extrapoints, {0, 1}, true);
}

}  // namespace game
