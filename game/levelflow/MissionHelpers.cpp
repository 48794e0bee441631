/*
 * Switches the on-screen controls and decides how a level ends, for scripts that have only a World
 * at hand. The two guards share the flags of the GameManager instance: they test them, change them
 * and then ask the controller on "GamePlay" for a dialog. The stage fade is a pair of routines,
 * where stageFade darkens and then awaits stageFadeIn, passing on the same counters and hooks.
 */
#include "game/levelflow/MissionHelpers.h"

#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/sprites/SpriteButton.h"
#include "game/levelflow/GameController.h"
#include "game/state/GameManager.h"

namespace game {

namespace {

template <class C>
void enableOn(eng::World& world, std::string_view name, bool on) {
    // Looked up afresh on each call, so no reference is kept; an object without a component of
    // type C is skipped too.
    if (eng::GameObject* g = world.find(name))
        if (C* c = g->getComponent<C>()) c->setEnabled(on);
}

void setHud(eng::World& world, bool on) {
    // Only components are switched, never the objects themselves, so hudOn can find them by name
    // again.
    enableOn<eng::MeshRenderer>(world, "TimerText", on);
    enableOn<eng::MeshRenderer>(world, "TimerBg", on);
    enableOn<eng::MeshRenderer>(world, "PauseBtn", on);
    setPauseButtonEnabled(world, on);
}

// Any of the flags that end or hold a level.
bool endedOrPaused(const GameManager& gm) { return gm.gameover || gm.time || gm.pause; }

}  // namespace

GameController* gamePlayController(eng::World& world) {
    eng::GameObject* g = world.find("GamePlay");
    return g ? g->getComponent<GameController>() : nullptr;
}

void hudOff(eng::World& world) { setHud(world, false); }
void hudOn(eng::World& world) { setHud(world, true); }

void setPauseButtonEnabled(eng::World& world, bool on) { enableOn<eng::SpriteButton>(world, "PauseBtn", on); }

void setGroupScale(const eng::Ref<eng::GameObject>& group, float uniformScale) {
    if (group) group->transform().setLocalScale({uniformScale, uniformScale, uniformScale});
}

void setGroupScale(const eng::RefList<eng::GameObject>& groups, std::initializer_list<int> which, float uniformScale) {
    for (int k : which) setGroupScale(groups[k], uniformScale);
}

void setActive(const eng::RefList<eng::GameObject>& objects, std::initializer_list<int> which, bool on) {
    for (int k : which) setActive(objects[k], on);
}

void setKinematic(const eng::Ref<eng::GameObject>& body, bool kinematic) {
    if (!body) return;
    if (auto* rb = body->getComponent<eng::Rigidbody>()) rb->isKinematic = kinematic;
}

void setListenerPaused(eng::World& world, bool paused) { world.service<eng::Audio>().setListenerPaused(paused); }

// With `gameover` set and check1 at 1 the route is timeOver and check1 stays 1; with check1 at 0
// it becomes 2 and the route is complete. When none of the three flags is set, check1 is neither
// read nor changed.
WinRoute levelEndRoute() {
    GameManager& gm = GameManager::Instance();
    if (endedOrPaused(gm)) {
        if (gm.check1 == 1) return WinRoute::timeOver;
        gm.check1 = 2;
    }
    return WinRoute::complete;
}

void levelEndGuard(eng::World& world, WinGuard variant) {
    GameManager& gm = GameManager::Instance();
    // Handled before levelEndRoute is called, because that call may change check1.
    if (variant == WinGuard::plain) {
        if (endedOrPaused(gm)) return;
        gm.gamewin = true;
        if (GameController* gc = gamePlayController(world)) gc->ShowLevelCompleteDialog();
        return;
    }
    // Taken before the flags below are written, since `time` is itself one of the flags that the
    // route depends on.
    const WinRoute route = levelEndRoute();
    if (variant == WinGuard::complete) {
        if (route == WinRoute::timeOver) gm.time = true;
        else gm.gamewin = true;
    }
    // The flags above are already set by now, so they hold even when there is no controller to
    // show a dialog.
    GameController* gc = gamePlayController(world);
    if (!gc) return;
    if (route == WinRoute::timeOver) gc->ShowTimeOver();
    else gc->ShowLevelCompleteDialog();
}

// `gameover` is not part of the test. Callers such as fuel::controlof set it first and report the
// loss after a delay, and testing it here would swallow their dialog.
bool levelFailOpen() {
    const GameManager& gm = GameManager::Instance();
    return !gm.gamewin && !gm.pause && !gm.time;
}

bool levelFailGuard(eng::World& world, FailGuard variant, FailDialog dialog) {
    GameManager& gm = GameManager::Instance();
    // A refusal returns before the switch, so it leaves all flags and the pause button untouched.
    if (variant != FailGuard::unguarded && !levelFailOpen()) return false;
    switch (variant) {
        case FailGuard::latched:
            gm.popcheck = 1;
            gm.gameover = true;
            break;
        case FailGuard::caught:
            gm.falling = true;
            gm.gameover = true;
            setPauseButtonEnabled(world, false);
            break;
        case FailGuard::plain:
        case FailGuard::unguarded:
            break;
    }
    if (GameController* gc = gamePlayController(world)) {
        if (dialog == FailDialog::levelOver) gc->ShowLevelOverDialog();
        else gc->ShowGameOverDialog();
    }
    // Also reached when no controller was found: true means that the guard let the loss through.
    return true;
}

namespace {
void setAlpha(const eng::Ref<eng::GameObject>& image, float alpha) {
    if (!image) return;
    if (auto* g = image->getComponent<eng::Graphic>()) g->color.a = alpha;
}
// Calling an empty std::function throws, so hooks the owner left unset are skipped here.
void run(const std::function<void()>& hook) {
    if (hook) hook();
}
}  // namespace

// With a step of 0.4 from 0, the counter goes 0.4, 0.8, 1.2 and the loop ends after three waits.
// The test comes last, so a later fade that starts at 1.2 still makes one darkening step.
eng::Routine stageFade(eng::Ref<eng::GameObject> image, float& darkening, float& lightening, StageFadeSteps steps,
                       StageFadeHooks hooks) {
    // The counters are 32-bit floats on purpose: ten steps of 0.1 reach 1 exactly at the tenth.
    do {
        run(hooks.eachDarkStep);
        setActive(image, true);
        co_await eng::seconds(steps.darkWait);
        darkening += steps.step;
        setAlpha(image, darkening);
    } while (darkening < 1.0f);
    co_await eng::seconds(steps.hold);
    run(hooks.atDark);
    // Awaited, so the routine of the owner ends only after the lightening half. Image and hooks
    // are moved because nothing here uses them afterwards.
    co_await stageFadeIn(std::move(image), darkening, lightening, steps, std::move(hooks));
}

eng::Routine stageFadeIn(eng::Ref<eng::GameObject> image, float& darkening, float& lightening, StageFadeSteps steps,
                         StageFadeHooks hooks) {
    // From 1 with a step of 0.4 the alpha goes to about 0.6, 0.2 and -0.2, then the loop ends; the
    // last value is not clamped.
    do {
        co_await eng::seconds(steps.lightWait);
        lightening -= steps.step;
        setAlpha(image, lightening);
    } while (lightening > 0.0f);
    GameManager& gm = GameManager::Instance();
    if (!gm.FadeProcess) {
        // Runs before the counters are put back, so the hook still sees their end values.
        run(hooks.firstEnd);
        gm.FadeProcess = true;
        darkening = 0.0f;
        lightening = 1.0f;
    }
    setActive(image, false);
    run(hooks.afterEnd);
}

}  // namespace game
