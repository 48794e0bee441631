#pragma once
// Steps that the route stops and the fuel stops share: the trigger-held bar,
// the hold-to-park test of the stops the vehicle parks on, and the operations
// that the scene binds to the stops' animation events and buttons.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class Behaviour;
class World;
}  // namespace eng

namespace game {

// ---- Trigger-held bar ----
// A bar that fills while the vehicle stays in a trigger and is lost when it
// leaves. The owner keeps the progress (`parkingbar`, `fueling` of GameManager).
struct HeldBar {
    eng::Ref<eng::GameObject> frame;  // shown while filling
    eng::Ref<eng::GameObject> fill;   // its clipped sprite, clip rectangle (0, 0, progress, 1)
    float rate = 0.4f;                // bar widths per second
};

// One frame inside the trigger: the frame shown, the pause button's button
// disabled (no pausing while filling), progress += rate x dt, drawn. True when
// the bar is complete: frame active, clip width 1 or more.
bool fillHeldBar(eng::World& world, const HeldBar& bar, float& progress, float dt);
// The bar complete and taken: progress 0, drawn empty, frame hidden (the pause
// button stays off; the stop hides the head-up display anyway).
void takeHeldBar(const HeldBar& bar, float& progress);
// Left the trigger early: progress 0, the pause button usable again, drawn empty, frame hidden.
void dropHeldBar(eng::World& world, const HeldBar& bar, float& progress);

// The clip width of an object's clipped sprite (0 without one) and setting it (skipped without one).
float clipWidth(const eng::Ref<eng::GameObject>& fill);
void setClipWidth(const eng::Ref<eng::GameObject>& fill, float width);

// ---- Hold-to-park test ----
// The vehicle stands on the stop facing the stop's way: within `radius` the
// progress gains 0.4/s up to 0.5, plus 0.4/s while aligned (yaw difference
// within +-window degrees, both ends included, not wrapped); the bar shows half
// the progress once aligned; reached at a clip width of 1 (progress 2, about
// 4.4 s). At `lostAt` or more the bar goes and the progress is lost; between
// `radius` and `lostAt` both keep.
struct HoldRule {
    float radius = 1.25f;
    bool levelTest = true;        // a level number below 1 never fills
    bool resetOnMisalign = true;  // misaligned: bar hidden, progress 0 (the pump only stops gaining)
    float rate = 0.4f;
    float lostAt = 3.0f;
    float window = 7.0f;
};
inline constexpr HoldRule kParkHold{};
inline constexpr HoldRule kPumpHold{1.5f, false, false};

// What the test reads and writes besides the progress.
struct HoldView {
    bool barShown = false;
    float width = 0.0f;  // the fill's clip width
};

// One frame of the test on plain values; true when the stop is reached.
bool holdStep(const HoldRule& rule, float distance, float yawDiff, float dt, int level, float& progress,
              HoldView& view);

// The vehicle's yaw minus the stop's, both as the engine reports them (0 to 360).
float yawDifference(const eng::GameObject& vehicle, const eng::GameObject& stop);

// One frame of the test on the scene: reads the bar's active flag and the
// fill's clip width, writes them back, and records the distance and yaw
// difference. A missing bar or fill keeps its state in `view` instead.
bool holdStep(const HoldRule& rule, const eng::GameObject& vehicle, const eng::GameObject& stop,
              const HeldBar& bar, float dt, int level, float& progress, HoldView& view, float& distance,
              float& yawDiff);

// ---- Scene-bound stop operations ----
// Bound by the scene to animation events or buttons of the stops; nothing in
// the game calls them. `self` is the stop, whose "wait" they call.
void stopFree(eng::Behaviour& self, const eng::Ref<eng::GameObject>& a0);   // shows a0, +3 s, "wait" after 2.5 s
void stopFree1(eng::Behaviour& self, const eng::Ref<eng::GameObject>& a0);  // plays a0's clip, +5 s, "wait" after 3 s
void stopFree2(eng::Behaviour& self, const eng::Ref<eng::GameObject>& a0);  // plays a0's clip, +4 s, "wait" after 2.5 s
void stopComplete(eng::World& world);  // the level-end guard, setting `time` or `gamewin` on its way
void stopWait1(eng::World& world);     // `wait1` and `wait2`: the win unless ended or paused; check1 untouched
void stopWait(eng::World& world);      // `wait`: the level-end guard unchanged
// `fuelstop`: `count` 2 and extrapoints[0] and [1] on.
void stopFuelstop(const eng::RefList<eng::GameObject>& extrapoints);

}  // namespace game
