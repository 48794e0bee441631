/*
 * Shows one level card at a time and steps through twelve of them in a ring. `i` is the position
 * used by the arrows and `level` the one Play will load; they agree except on the twelfth card,
 * where `i` is 0 and `level` is 12. `select` works on `levelselect` and leaves both alone. Play
 * shows the loading object and schedules `wait`, which starts the load and lets `update` move the
 * bar and the marker.
 */
#include "game/frontend/levelselection2.h"

#include <string>

#include "engine/core/Register.h"
#include "engine/render/Screen.h"
#include "engine/tween/TweenService.h"
#include "game/frontend/FrontendHelpers.h"
#include "game/levelflow/MissionHelpers.h"
#include "game/state/GameManager.h"

namespace game {

namespace {

constexpr int kGameplayScene = 2;
constexpr int kMenuScene = 0;
constexpr int kLastCard = 12;
constexpr float kPressed = 1.05f;
constexpr float kChosen = 1.15f;

// Play and the way back ease their scale responses; the arrows jump.
void easedScale(const eng::Ref<eng::GameObject>& target, float s, float seconds = 0.0f) {
    if (eng::GameObject* g = target.get())
        eng::scaleTo(*g, {{"x", s}, {"y", s}, {"easeType", eng::EaseType::easeInOutQuad}, {"time", seconds}, {"islocal", true}});
}

}  // namespace

bool levelselection2::isOpen(int n) { return levelOpen(world().prefs(), n); }

// Touches just these two entries, so `off` has to be the card now visible for a single card to
// remain.
void levelselection2::swapCard(int off, int on) {
    setActive(levels[off], false);
    setActive(levels[on], true);
}

void levelselection2::start() {
    // The start position is kept because `update` measures the marker's place from it each frame.
    if (obj) posit = obj->transform().position();
    setActive(loading, false);
    isok = false;
    setListenerPaused(world(), false);
    if (isOpen(2)) {
        setActive(Glow[0], true);
        // The highlight was meant to go on; this screen has no such step, so
        // the call only leaves a log line.
        invoke("glow", 0.1f);
    }
}

void levelselection2::update() {
    world().service<eng::Screen>().setOrientation(eng::ScreenOrientation::LandscapeLeft);
    // `wait` sets both, so nothing moves before the load has begun.
    if (!isok || !bar) return;
    showLoadProgress(filling, bar);
    // The marker rides along until the load is done, then stays where it was.
    if (!bar->isDone() && obj)
        obj->transform().setPosition({posit.x + kMarkerTravel * bar->progress(), posit.y, posit.z});
}

// Next can only hide Play, when the card reached is locked; showing it again is left to `back1`
// and `select`.
void levelselection2::next1() {
    highlight(next, kPressed);
    highlight(back, kPlain);
    // Position 0 stands for the twelfth card, so the ring closes by going from entry 11 to entry
    // 0.
    if (i == 0) {
        swapCard(11, 0);
        i = 1;
        level = 1;
    } else if (i >= 1 && i <= 10) {
        // With `i` = 4, card 3 goes off, card 4 comes on, and `i` and `level` become 5.
        const int k = i;
        swapCard(k - 1, k);
        i = level = k + 1;
        if (!isOpen(k + 1)) setActive(play1, false);
    } else if (i == 11) {
        swapCard(10, 11);
        i = 0;
        level = kLastCard;
        if (!isOpen(kLastCard)) setActive(play1, false);
    }
}

// The mirror of `next1`: it can only show Play, when the card reached is open.
void levelselection2::back1() {
    highlight(next, kPlain);
    highlight(back, kPressed);
    // `level` is tested as well, so that position 0 counts as the twelfth card only once Next has
    // led there.
    if (i == 0 && level == kLastCard) {
        swapCard(11, 10);
        i = level = 11;
        if (isOpen(11)) setActive(play1, true);
    } else if (i == 1) {
        // There is no card before the first, so Back leaves for the menu.
        world().loadScene(kMenuScene);
    } else if (i >= 2 && i <= 11) {
        // With `i` = 5, card 4 goes off, card 3 comes on, and `i` and `level` become 4.
        const int k = i;
        swapCard(k - 1, k - 2);
        i = level = k - 1;
        if (isOpen(k - 1)) setActive(play1, true);
    }
}

void levelselection2::select(int pNum) {
    // A locked number is not stored, so the code below works with the previous choice.
    if (levelOpen(world().prefs(), pNum)) levelselect = pNum;
    setActive(play1, true);
    // Only the card changes: Play still starts the level stepped to with the arrows.
    const int s = levelselect;
    if (s >= 1 && s <= 11) {
        highlight(next, kChosen);
        swapCard(s - 1, s);
    } else if (s == kLastCard) {
        highlight(next, kChosen);
        swapCard(11, 12);
        setActive(next, false);
        // Next is already hidden; resetting it here keeps it from coming back enlarged.
        highlight(next, kPlain);
    }
}

// The tweens run on their own and nothing here waits for them. Hiding the three buttons keeps a
// second press from scheduling another load.
void levelselection2::Play() {
    easedScale(play1, kChosen);
    easedScale(next, kPlain);
    easedScale(back, kPlain);
    log().info(std::to_string(GameManager::Instance().i_CurrentLevel));
    setActive(loading, true);
    setActive(play1, false);
    setActive(next, false);
    setActive(back, false);
    invoke("wait", 0.1f);
}

void levelselection2::wait() {
    // The level comes from `level`, the arrows' position, and not from `levelselect`.
    GameManager::Instance().i_CurrentLevel = level;
    bar = world().loadSceneAsync(kGameplayScene);
    isok = true;
}

// The scene change is requested in the same call, without waiting for the 0.25 second ease.
void levelselection2::backlevl() {
    easedScale(bg, kChosen, 0.25f);
    easedScale(play1, kPlain);
    world().loadScene(kMenuScene);
}

void levelselection2::nextfalse() {
    setButtonEnabled(back, false);
    setButtonEnabled(next, false);
}
void levelselection2::backfalse() {
    setButtonEnabled(next, false);
    setButtonEnabled(back, false);
}
// Both buttons respond again first; then position 3 hides Next and position 1 makes sure Back is
// visible.
void levelselection2::nexttrue() {
    setButtonEnabled(next, true);
    setButtonEnabled(back, true);
    if (i == 3) setActive(next, false);
    if (i == 1) setActive(back, true);
}
// Position 2 brings Next back, and position 0 swaps Back for `bg`. The buttons respond again
// whatever the position.
void levelselection2::backtrue() {
    if (i == 2) setActive(next, true);
    if (i == 0) {
        setActive(back, false);
        setActive(bg, true);
    }
    setButtonEnabled(next, true);
    setButtonEnabled(back, true);
}
void levelselection2::stop() {
    setActive(next, true);
    setActive(back, true);
}
void levelselection2::stop1() { setActive(next, true); }
void levelselection2::stop2() { setActive(back, true); }

// `i`, `level` and `isok` are not registered, unlike `levelselect`, so the class itself has to
// keep them in step.
ENG_COMPONENT(levelselection2, eng::Behaviour) {
    c.field("levels", &levelselection2::levels);
    c.field("levelselect", &levelselection2::levelselect);
    c.field("Glow", &levelselection2::Glow);
    c.field("next", &levelselection2::next);
    c.field("back", &levelselection2::back);
    c.field("play1", &levelselection2::play1);
    c.field("bg", &levelselection2::bg);
    c.field("loading", &levelselection2::loading);
    c.field("filling", &levelselection2::filling);
    c.field("obj", &levelselection2::obj);
    c.op("next1", &levelselection2::next1);
    c.op("back1", &levelselection2::back1);
    c.op("select", &levelselection2::select);
    c.op("Play", &levelselection2::Play);
    c.op("wait", &levelselection2::wait);
    c.op("backlevl", &levelselection2::backlevl);
    c.op("nextfalse", &levelselection2::nextfalse);
    c.op("backfalse", &levelselection2::backfalse);
    c.op("nexttrue", &levelselection2::nexttrue);
    c.op("backtrue", &levelselection2::backtrue);
    c.op("stop", &levelselection2::stop);
    c.op("stop1", &levelselection2::stop1);
    c.op("stop2", &levelselection2::stop2);
}

}  // namespace game
