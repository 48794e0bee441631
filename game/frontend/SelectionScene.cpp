/*
 * Steps a row of levels one place at a time and loads the gameplay scene for the level in focus. A
 * press changes `pNum` at once, hides the buttons and starts a slide; the slide's completion
 * message then runs `finals` after Next or `final` after Back, which bring the buttons back
 * according to the new `pNum`. `check1` and `check2` turn away presses that arrive in between.
 */
#include "game/frontend/SelectionScene.h"

#include <string>

#include "engine/core/Register.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/sprites/SpriteAnimator.h"
#include "game/frontend/FrontendHelpers.h"
#include "game/state/GameManager.h"
#include "game/state/SceneRefs.h"

namespace game {

namespace {

constexpr int kGameplayScene = 2;
constexpr int kMenuScene = 0;

// Looks the object up by name on each call and gives null when it or its animator is absent, which
// the callers skip.
eng::SpriteAnimator* animatorOf(eng::World& world, int k) {
    eng::GameObject* g = world.find("animation" + std::to_string(k));
    return g ? g->getComponent<eng::SpriteAnimator>() : nullptr;
}

void openingSlide(eng::World& world, std::string_view name, float seconds) {
    if (eng::GameObject* g = world.find(name))
        eng::moveTo(*g, {{"x", 0.0f}, {"time", seconds}, {"easetype", eng::EaseType::easeInOutBounce}, {"islocal", true}});
}

}  // namespace

void SelectionScene::playAnimators(int first, int last) {
    for (int k = first; k <= last; ++k)
        if (auto* a = animatorOf(world(), k)) a->play();
}

void SelectionScene::stopAnimators(int first, int last) {
    for (int k = first; k <= last; ++k)
        if (auto* a = animatorOf(world(), k)) a->stop();
}

void SelectionScene::setRowButtons(bool on) {
    setActive(play, on);
    setActive(backlev, on);
}

void SelectionScene::start() {
    check1 = check2 = false;
    // Level 1 matches the opening slide, which brings "Item" to local x 0, the same as `rowX(1)`.
    pNum = kFirstLevel;
    openingSlide(world(), "Item", 1.0f);
    openingSlide(world(), "Item1", 2.0f);
    // Level 1 has no icon, so level 2 uses entry 0 and level 8 entry 6. Icons are only hidden
    // here, so the scene must start with them showing.
    for (int n = 2; n <= kLastLevel; ++n)
        if (levelOpen(world().prefs(), n)) setActive(locked[n - 2], false);
}

// The target comes from the level in focus, not from where the row happens to
// be: a press during the opening bounce would otherwise put the row off its
// grid, and the ends would never be recognised.
void SelectionScene::slideTo(int p, std::string_view onDone) {
    eng::GameObject* row = world().find("Item");
    if (!row) return;
    // Level 3, for example, goes to x = -8 * 2 = -16.
    eng::TweenArgs args{{"x", rowX(p)}, {"y", 0.0f}, {"time", kSlideSeconds}, {"easetype", eng::EaseType::linear}};
    args.set("oncomplete", std::string(onDone));
    // The tween runs on the row, but the completion operations belong to this component, so the
    // message is addressed to this object.
    args.set("oncompletetarget", gameObject());
    eng::moveTo(*row, args);
}

void SelectionScene::nextB() {
    if (check1 || pNum >= kLastLevel) return;
    check1 = true;
    setRowButtons(false);
    // Moved before the slide so that `finals` judges the level arrived at: from 7 it becomes 8 and
    // the end branch runs.
    ++pNum;
    slideTo(pNum, "finals");
    setActive(next, false);
    setActive(back, false);
    playAnimators(1, kLastLevel);
}

void SelectionScene::backb() {
    if (check2 || pNum <= kFirstLevel) return;
    // At the last level `check1` is still set from the Next that led there; `final` clears both,
    // which makes Next usable again.
    check1 = check2 = true;
    setRowButtons(false);
    --pNum;
    setActive(next, false);
    setActive(back, false);
    slideTo(pNum, "final");
    setActive(back, false);
    playAnimators(1, kLastLevel);
}

void SelectionScene::finals() {
    // Returning early keeps `check1` set, while `check2` stays clear so that Back still works.
    if (pNum >= kLastLevel) {
        // Next stays hidden and blocked at the end of the row.
        log().info("belmo");
        stopAnimators(kLastLevel, kLastLevel);
        setActive(back, true);
        setRowButtons(true);
        return;
    }
    stopAnimators(2, kLastLevel);
    setActive(next, true);
    setActive(back, true);
    setRowButtons(true);
    check1 = check2 = false;
}

void SelectionScene::final() {
    stopAnimators(2, kLastLevel);
    setActive(back, true);
    setActive(next, true);
    setRowButtons(true);
    check1 = check2 = false;
    // Back was just shown for the general case; at level 1 it is hidden again and "animation1"
    // stops too.
    if (pNum <= kFirstLevel) {
        setActive(back, false);
        setRowButtons(true);
        stopAnimators(1, 1);
        log().info("Stop");
    }
}

void SelectionScene::finalss() {
    stopAnimators(1, 1);
    setActive(next, true);
    setRowButtons(true);
}

void SelectionScene::finalsss() {
    setActive(next, GameManager::Instance().i_CurrentLevel != kLastLevel);
    setActive(back, true);
    setRowButtons(true);
}

void SelectionScene::LoadNextlevel() {
    if (levelLocked(world().prefs(), pNum)) return;
    // Stored before the load is requested, so the choice is in place whenever the new scene
    // starts.
    GameManager::Instance().i_CurrentLevel = pNum;
    setActive(loading, true);
    world().loadSceneAsync(kGameplayScene);
    // The load is asynchronous and this screen stays up meanwhile, so its buttons are hidden.
    setRowButtons(false);
    setActive(next, false);
    setActive(back, false);
}

void SelectionScene::backlevel() { world().loadScene(kMenuScene); }

ENG_COMPONENT(SelectionScene, eng::Behaviour) {
    c.field("locked", &SelectionScene::locked);
    c.field("loading", &SelectionScene::loading);
    c.field("next", &SelectionScene::next);
    c.field("back", &SelectionScene::back);
    c.field("play", &SelectionScene::play);
    c.field("backlev", &SelectionScene::backlev);
    c.op("nextB", &SelectionScene::nextB);
    c.op("backb", &SelectionScene::backb);
    // `nextB` and `backb` pass "finals" and "final" as text, so these names must stay equal to
    // those strings.
    c.op("finals", &SelectionScene::finals);
    c.op("final", &SelectionScene::final);
    c.op("finalss", &SelectionScene::finalss);
    c.op("finalsss", &SelectionScene::finalsss);
    c.op("LoadNextlevel", &SelectionScene::LoadNextlevel);
    c.op("backlevel", &SelectionScene::backlevel);
}

}  // namespace game
