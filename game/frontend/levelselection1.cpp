/*
 * Slides a three-card window over the row of levels, with `i` as the card in the left slot.
 * Choosing an open card starts its level directly, and Play starts whatever `levelselect` holds;
 * both go through `leaveForLevel` and, after a short delay, `wait`. Only `wait` writes the level
 * into the game state and sets `isok`, which lets `update` fill the bar.
 */
#include "game/frontend/levelselection1.h"

#include <string>

#include "engine/core/Register.h"
#include "engine/render/Screen.h"
#include "engine/ui/Graphic.h"
#include "game/frontend/FrontendHelpers.h"
#include "game/levelflow/MissionHelpers.h"
#include "game/state/GameManager.h"

namespace game {

namespace {

constexpr int kGameplayScene = 2;
constexpr int kMenuScene = 0;
constexpr int kCards = 12;

// A chosen level shrinks the buttons away at once.
void shrink(const eng::Ref<eng::GameObject>& g) {
    // The object stays active at size zero, so `setActive` alone would not make it visible again.
    if (g) g->transform().setLocalScale({0.0f, 0.0f, 0.0f});
}

}  // namespace

// Cards to the right of the window are not touched, so a caller moving left must hide the one that
// drops out.
void levelselection1::showWindow(int first) {
    for (int k = 0; k < first; ++k) setActive(levels[k], false);
    for (int s = 0; s < static_cast<int>(kSlots.size()); ++s) {
        eng::GameObject* card = levels.at(first + s);
        if (!card) continue;
        card->setActive(true);
        card->transform().setLocalPosition(kSlots[static_cast<std::size_t>(s)]);
    }
}

void levelselection1::start() {
    isok = false;
    setListenerPaused(world(), false);

    // Back from a played level: that level opens in the left slot; 11 shares the last window.
    const int L = GameManager::Instance().i_CurrentLevel;
    // Level 5 gives `i` = 4, so cards 4 to 6 show levels 5 to 7. Level 10 gives 9, the last
    // window, and 11 is held there because a window starting at 10 would need a thirteenth card.
    if (L >= 2 && L <= 11) {
        i = L == 11 ? kLastWindow : L - 1;
        showWindow(i);
        setActive(back, true);
        // Counts as a forward move; otherwise Back would refuse to leave this window.
        ++a;
        if (i == kLastWindow) setActive(next, false);
        if (L == 2 || L == 3) log().info(std::to_string(i));
    }
    for (int n = 2; n <= kCards; ++n)
        if (levelOpen(world().prefs(), n)) setActive(locked[n - 2], false);
}

void levelselection1::update() {
    world().service<eng::Screen>().setOrientation(eng::ScreenOrientation::LandscapeLeft);
    if (!isok || !filling) return;
    // A fixed pace per frame, not the load's own progress.
    if (auto* bar = filling->getComponent<eng::Image>()) {
        // From empty, 16 frames fill the bar: 15 steps reach 0.975 and the next is cut to 1.
        bar->fillAmount += kBarStep;
        if (bar->fillAmount >= 1.0f) bar->fillAmount = 1.0f;
    }
}

void levelselection1::leaveForLevel() {
    setActive(loading, true);
    invoke("wait", 0.1f);
}

// A locked card is ignored before anything changes, so the earlier choice stays.
void levelselection1::select(int pNum) {
    if (levelLocked(world().prefs(), pNum)) return;
    levelselect = pNum;
    shrink(next);
    shrink(back);
    shrink(bg);
    leaveForLevel();
}

void levelselection1::Play() {
    log().info(std::to_string(GameManager::Instance().i_CurrentLevel));
    shrink(play1);
    shrink(next);
    shrink(back);
    shrink(bg);
    leaveForLevel();
}

void levelselection1::wait() {
    GameManager::Instance().i_CurrentLevel = levelselect;
    // The operation is not kept, since the bar does not follow it.
    world().loadSceneAsync(kGameplayScene);
    isok = true;
}

// `i` grows on every press, but the row moves only from 0 to 8. From 8 the window goes to 9 and
// Next disappears.
void levelselection1::next1() {
    const int o = i;
    i = o + 1;
    if (o >= 0 && o <= kLastWindow - 1) {
        showWindow(o + 1);
        ++a;
        if (o == 0) setActive(back, true);
        if (o == kLastWindow - 1) setActive(next, false);
        if (o == 7) log().info("8");
    } else if (o >= kLastWindow && o <= 13) {
        // Past the last window the row stays; only the count of moves grows.
        ++a;
    }
}

// The arrows are set from the position being left: leaving 1 reaches the first window, so Back
// goes off, and leaving 9 makes Next useful again.
void levelselection1::back1() {
    const int o = i;
    if (o == 1) setActive(back, false);
    if (o == kLastWindow) setActive(next, true);
    if (a == 0) return;
    i = o - 1;
    // Coming down from beyond the last window, say from 10 to 9, changes the count alone, as the
    // row never moved for those presses.
    if (i < 0 || i > kLastWindow - 1) return;
    showWindow(i);
    // From 4 to 3 the window shows cards 3 to 5, and card 6, which was in the right slot, goes off
    // here.
    setActive(levels[i + 3], false);
    if (i == 0) log().info("dc");
    if (i == 1) log().info("dc1");
}

void levelselection1::backlevl() { world().loadScene(kMenuScene); }

void levelselection1::stop() {
    setActive(next, true);
    setActive(back, true);
}
void levelselection1::stop1() { setActive(next, true); }
void levelselection1::stop2() { setActive(back, true); }

ENG_COMPONENT(levelselection1, eng::Behaviour) {
    c.field("levels", &levelselection1::levels);
    c.field("locked", &levelselection1::locked);
    c.field("levelselect", &levelselection1::levelselect);
    c.field("loading", &levelselection1::loading);
    c.field("bg", &levelselection1::bg);
    c.field("next", &levelselection1::next);
    c.field("back", &levelselection1::back);
    c.field("play1", &levelselection1::play1);
    c.field("filling", &levelselection1::filling);
    c.op("select", &levelselection1::select);
    c.op("Play", &levelselection1::Play);
    c.op("wait", &levelselection1::wait);
    c.op("next1", &levelselection1::next1);
    c.op("back1", &levelselection1::back1);
    c.op("backlevl", &levelselection1::backlevl);
    c.op("stop", &levelselection1::stop);
    c.op("stop1", &levelselection1::stop1);
    c.op("stop2", &levelselection1::stop2);
}

}  // namespace game
