#pragma once
// Steps that the level controller and the mission, vehicle and combat scripts
// share: the head-up display, control groups, the level-end and level-fail
// guards and the stage fade. Missions end a level only through these and the
// dialog operations of the controller on "GamePlay".
#include <functional>
#include <initializer_list>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/state/SceneRefs.h"

namespace eng {
class World;
}

namespace game {

class GameController;

// The level controller on "GamePlay"; null when the object (active) or its controller is missing.
GameController* gamePlayController(eng::World& world);

// Head-up display: the mesh renderers of "TimerText", "TimerBg" and "PauseBtn"
// and the button of "PauseBtn". Missing objects are skipped.
void hudOff(eng::World& world);
void hudOn(eng::World& world);
// Only the button of "PauseBtn" (the renderers stay as they are).
void setPauseButtonEnabled(eng::World& world, bool on);

// Control groups are hidden by scaling them to zero and shown by scaling them
// back to one; an empty reference is skipped.
void setGroupScale(const eng::Ref<eng::GameObject>& group, float uniformScale);
inline void hideGroup(const eng::Ref<eng::GameObject>& group) { setGroupScale(group, 0.0f); }
inline void showGroup(const eng::Ref<eng::GameObject>& group) { setGroupScale(group, 1.0f); }
void setGroupScale(const eng::RefList<eng::GameObject>& groups, std::initializer_list<int> which, float uniformScale);
// Switches entries of a list on or off (setActive of one object is in SceneRefs.h).
void setActive(const eng::RefList<eng::GameObject>& objects, std::initializer_list<int> which, bool on);

// The rigid body of an object made kinematic (frozen) or dynamic (released);
// an object without one is skipped.
void setKinematic(const eng::Ref<eng::GameObject>& body, bool kinematic);

// The world's audio listener pause.
void setListenerPaused(eng::World& world, bool paused);

// Level-end guard, run by a script that reports a win.
//   standard: during a fail state or the pause, a countdown that already ran out
//             with the win pending (check1 1) ends as time over; otherwise check1
//             becomes 2; then the complete dialog.
//   complete: as standard, and sets `time` before the time-over dialog and
//             `gamewin` before the complete dialog.
//   plain:    does nothing during a fail state or the pause; otherwise sets
//             `gamewin` and shows the complete dialog. Leaves check1 alone.
enum class WinGuard { standard, complete, plain };
void levelEndGuard(eng::World& world, WinGuard variant = WinGuard::standard);

// The decision of the standard guard, for callers that add steps of their own
// around the dialog (the finish trigger). Sets check1 to 2 when the route is
// the complete dialog during a fail state or the pause.
enum class WinRoute { timeOver, complete };
WinRoute levelEndRoute();

// Level-fail guard, run before a loss is reported.
//   plain:     nothing when the level is won, paused or timed out; else the dialog.
//   latched:   as plain, setting `popcheck` 1 and `gameover` before the dialog.
//   caught:    as plain, setting `falling` and `gameover` and disabling the pause button first.
//   unguarded: the dialog at once.
// Returns whether the dialog was asked for.
enum class FailGuard { plain, latched, caught, unguarded };
enum class FailDialog { gameOver, levelOver };
bool levelFailGuard(eng::World& world, FailGuard variant = FailGuard::plain,
                    FailDialog dialog = FailDialog::gameOver);
// The fail guard's test alone: nothing has won, paused or timed out the level.
bool levelFailOpen();

// Stage fade: darkens the screen through a full-screen image by `step` after
// each wait until its alpha reaches 1, holds, runs the owner's stage switch,
// then lightens it by the same step to 0 or below. The two counters belong to
// the owner and are put back to 0 and 1 only by the fade that first finds
// `FadeProcess` false (and sets it), so a later fade of the same level starts
// from the values the last one left.
struct StageFadeSteps {
    float step = 0.4f;
    float darkWait = 0.05f;   // before each darkening step
    float lightWait = 0.05f;  // before each lightening step
    float hold = 0.2f;        // dark, before the switch
};
struct StageFadeHooks {
    std::function<void()> eachDarkStep;  // first thing of every darkening step
    std::function<void()> atDark;        // the owner's stage switch
    std::function<void()> firstEnd;      // the fade that first finds FadeProcess false, before it is set
    std::function<void()> afterEnd;      // after the image is switched off
};
// Run it as a routine of the owner, which keeps `darkening` and `lightening` alive.
eng::Routine stageFade(eng::Ref<eng::GameObject> image, float& darkening, float& lightening, StageFadeSteps steps,
                       StageFadeHooks hooks);
// The lightening half on its own, with the fade's end (`firstEnd`, `afterEnd`).
eng::Routine stageFadeIn(eng::Ref<eng::GameObject> image, float& darkening, float& lightening, StageFadeSteps steps,
                         StageFadeHooks hooks);

}  // namespace game
