/*
 * Keeps two kinds of choice: `select` records in `levelselect` the level that Play will load,
 * while the arrows walk a table of cards through `i` and `level`, where a row may change
 * `levelselect` as well. Play hides the picker, shows the loading object and leaves the load to
 * `wait`, after which `update` displays its progress. An unlock runs as a timed chain from `glow`
 * to `en`, with `count` naming the level, and ends by moving the arrow position to that level.
 * Saved preferences decide which levels count as open.
 */
#include "game/frontend/levelselection.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Register.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenService.h"
#include "game/effects/ScaleBtnEffect.h"
#include "game/frontend/FrontendHelpers.h"
#include "game/frontend/LevelSelectionTables.h"
#include "game/levelflow/MissionHelpers.h"
#include "game/state/GameManager.h"

namespace game {

namespace {

constexpr int kGameplayScene = 2;
constexpr int kMenuScene = 0;
constexpr int kLevelButtons = 12;
constexpr int kHighlightFirst = 12;  // entries 12 to 15 of `levels`
constexpr int kHighlightLast = 15;
constexpr float kPageIn = 0.5f;
constexpr float kPageOut = -10.0f;

// Moves in the parent's space and changes x only; an empty reference is skipped.
void slideX(const eng::Ref<eng::GameObject>& page, float x, float seconds) {
    if (eng::GameObject* g = page.get())
        eng::moveTo(*g, {{"x", x}, {"easeType", eng::EaseType::linear}, {"time", seconds}, {"islocal", true}});
}

void popScale(const eng::Ref<eng::GameObject>& target, float s) {
    if (eng::GameObject* g = target.get())
        eng::scaleTo(*g, {{"x", s}, {"y", s}, {"easeType", eng::EaseType::easeInOutQuad}, {"time", 0}, {"islocal", true}});
}

// Gives null both for an empty reference and for an object without the component, so callers need
// a single test.
template <class C>
C* componentOf(const eng::Ref<eng::GameObject>& g) {
    return g ? g->getComponent<C>() : nullptr;
}

}  // namespace

bool levelselection::isOpen(int n) { return levelOpen(world().prefs(), n); }

// Paging only changes the local x of the two pages: 0.5 is in view and -10 is out. Any number
// other than 2 means page one.
void levelselection::toPage(int page) {
    // The page that leaves goes first and faster, so the two never overlap.
    if (page == 2) {
        slideX(environmentlevels[0], kPageOut, 0.1f);
        slideX(environmentlevels[1], kPageIn, 0.2f);
    } else {
        slideX(environmentlevels[1], kPageOut, 0.1f);
        slideX(environmentlevels[0], kPageIn, 0.2f);
    }
}

void levelselection::start() {
    log().info(std::to_string(i));
    setActive(loading, false);
    // Lifts a listener pause that may still be in force from before this scene.
    setListenerPaused(world(), false);
    GameManager& gm = GameManager::Instance();
    log().info(std::to_string(gm.i_CurrentLevel));

    // Coming back from a later level (or a bike level) shows the second page at once.
    if (gm.i_CurrentLevel >= 7) {
        toPage(2);
        setActive(next, false);
        setActive(back, true);
        // Next and Back look up their row by `i`, so it has to agree with the page just brought
        // in.
        i = 2;
    }
    // Level 1 has no lock, so the loop starts at 2 and the two lists have different offsets: level
    // 5 uses button 4 and lock 3. Levels that are not open stay as the scene set them.
    for (int n = 2; n <= kLevelButtons; ++n) {
        if (!isOpen(n)) continue;
        setButtonEnabled(levels[n - 1], true);
        setActive(locked[n - 2], false);
        if (n == 2) log().info("ok");
    }
}

void levelselection::update() {
    // `wait` fills `bar` before it sets `isok`, so there is an operation to read by the time this
    // runs.
    if (isok) showLoadProgress(filling, bar);
}

// Records the number without checking the lock. Numbers 1 to 12 leave exactly one preview on: 5
// shows entry 4 and hides the other eleven.
void levelselection::select(int pNum) {
    levelselect = pNum;
    setActive(play1, true);
    if (pNum >= 1 && pNum <= kLevelButtons) {
        for (int k = 0; k < kLevelButtons; ++k) setActive(leveimg[k], k == pNum - 1);
    } else if (pNum >= kHighlightFirst + 2 && pNum <= kHighlightLast + 1) {
        // Numbers 14 to 16 act on the highlight group. 14 highlights entry 13 and puts 12, 14 and
        // 15 back to plain; entry 12 is only ever made plain here.
        highlight(levels[pNum - 1], kHighlighted);
        for (int k = kHighlightFirst; k <= kHighlightLast; ++k)
            if (k != pNum - 1) highlight(levels[k], kPlain);
    }
}

// The loading object is on and Play is disabled before the ad is requested. The load itself waits
// another 0.1 seconds, in `wait`.
void levelselection::Play() {
    popScale(play1, 1.1f);
    popScale(bg, 1.0f);
    GameManager::Instance().i_CurrentLevel = levelselect;
    setActive(environmentlevels[0], false);
    setActive(environmentlevels[1], false);
    setActive(environmentlevels[2], false);
    setActive(next, false);
    setActive(back, false);
    setActive(loading, true);
    // Play goes dead at once, so the load below starts only once.
    if (auto* r = componentOf<eng::MeshRenderer>(play1)) r->setEnabled(false);
    setButtonEnabled(play1, false);
    setActive(bg, false);
    withAds([](MobAdsNetwork& ads) { ads.ShowInterstitial(); });
    invoke("wait", 0.1f);
}

void levelselection::wait() {
    // Play has written this already; writing it again makes the value held at the moment of
    // loading the one that counts.
    GameManager::Instance().i_CurrentLevel = levelselect;
    bar = world().loadSceneAsync(kGameplayScene);
    isok = true;
}

void levelselection::backlevl() {
    GameManager& gm = GameManager::Instance();
    // Both flags are set before the load, so they already stand when the menu scene comes up.
    gm.nextlevel = false;
    gm.backlevel = true;
    world().loadScene(kMenuScene);
}

// Position and page change first, then the card buttons and Play. `kKeep` leaves a number as it
// was, so a row can move `i` without changing the chosen level.
void levelselection::apply(const NavRow& row) {
    i = row.to;
    if (row.level != NavRow::kKeep) level = row.level;
    if (row.levelselect != NavRow::kKeep) levelselect = row.levelselect;
    if (row.log) log().info(row.log);

    if (row.page == PageStep::toPageTwo) {
        toPage(2);
        setActive(back, true);
        setActive(next, false);
    } else if (row.page == PageStep::toPageOne) {
        setActive(next, true);
        setActive(back, false);
        toPage(1);
    }

    // Outside environment 1 such a row has still moved the position and the page; only the buttons
    // and Play stay untouched.
    if (row.onlyInEnvironment1 && GameManager::Instance().environment != 1) return;
    if (row.buttonOff != NavRow::kNone) setActive(levels[row.buttonOff], false);
    if (row.buttonOn != NavRow::kNone) setActive(levels[row.buttonOn], true);
    // `byLock` sets Play both ways, while the next two rules work in one direction: `offIfLocked`
    // leaves Play alone when the level is open, and `onIfOpen` leaves it alone when the level is
    // locked.
    switch (row.play) {
        case PlayRule::keep: break;
        case PlayRule::byLock: setActive(play1, isOpen(row.lockOf)); break;
        case PlayRule::offIfLocked:
            if (!isOpen(row.lockOf)) setActive(play1, false);
            break;
        case PlayRule::onIfOpen:
            if (isOpen(row.lockOf)) setActive(play1, true);
            break;
    }
}

// A position without a row makes the press do nothing beyond the log line.
void levelselection::next1() {
    log().info(std::to_string(i));
    if (const NavRow* row = navRow(kNextRows, i)) apply(*row);
}

// Two cases come before the table. Positions 13 and 14 only copy `i` into `level` and stay put;
// after that, a `level` of 12 picks its own row whatever `i` is.
void levelselection::back1() {
    if (i == 13 || i == 14) {
        level = i;
        return;
    }
    if (level == 12) {
        apply(kBackFromCard12);
        return;
    }
    if (const NavRow* row = navRow(kBackRows, i)) apply(*row);
}

// The three stop operations bring the arrow objects back, while the four below them switch whether
// the arrows' buttons respond.
void levelselection::stop() {
    setActive(next, true);
    setActive(back, true);
}
void levelselection::stop1() { setActive(next, true); }
void levelselection::stop2() { setActive(back, true); }
void levelselection::nextfalse() {
    setButtonEnabled(back, false);
    setButtonEnabled(next, false);
}
void levelselection::backfalse() {
    setButtonEnabled(next, false);
    setButtonEnabled(back, false);
}
void levelselection::nexttrue() {
    setButtonEnabled(next, true);
    setButtonEnabled(back, true);
}

void levelselection::glowStep(int from) {
    setActive(Glow[from], false);
    setActive(Glow[from + 1], true);
}

// `k` is a level number, shifted here to a list entry. Particles and sound are looked up
// separately, so an entry with only one of them still plays that one.
void levelselection::playUnlockEffect(int k) {
    const eng::Ref<eng::GameObject> p = part[k - kFirstGlowLevel];
    if (auto* ps = componentOf<eng::ParticleSystem>(p)) ps->play();
    if (auto* s = componentOf<eng::AudioSource>(p)) s->play();
}

// Starts the chain; each step moves one frame on and schedules the next 0.5 seconds later. A run
// of four frames starting at 8 shows 9 at once, 10 after 0.5 seconds and 11 after 1 second. Every
// step looks `count` up again, so it must not change while the chain runs.
void levelselection::glow() {
    const auto run = glowRun(count);
    if (!run) return;
    glowStep(run->first);
    invoke("glow1", 0.5f);
}

void levelselection::glow1() {
    const auto run = glowRun(count);
    if (!run) return;
    glowStep(run->first + 1);
    invoke("glow2", 0.5f);
}

void levelselection::glow2() {
    const auto run = glowRun(count);
    if (!run) return;
    glowStep(run->first + 2);
    // Four frames need three changes, so such a run ends here and `en` follows 2 seconds later. A
    // longer run needs one more change, made in `glow3`.
    if (run->frames == 4) {
        playUnlockEffect(count);
        invoke("en", 2.0f);
    } else {
        invoke("glow3", 0.5f);
    }
}

void levelselection::glow3() {
    const auto run = glowRun(count);
    if (!run || run->frames != 5) return;
    glowStep(run->first + 3);
    playUnlockEffect(count);
    invoke("en", 2.0f);
}

// Changes only what is on screen: it stores nothing in the preferences. Lock and button have
// different offsets because level 1 has no lock.
void levelselection::en() {
    if (!glowRun(count)) return;
    setActive(locked[count - kFirstGlowLevel], false);
    const eng::Ref<eng::GameObject> button = levels[count - 1];
    setButtonEnabled(button, true);
    // The opened button starts breathing as its pulse is switched on.
    if (auto* pulse = componentOf<ScaleBtnEffect>(button)) pulse->setEnabled(true);
    // The arrows now continue from the level just opened.
    i = count;
    level = count;
}

// `i`, `level`, `levelselect` and `count` are registered too, so their values can come from
// outside the class; `isok` and `bar` are not.
ENG_COMPONENT(levelselection, eng::Behaviour) {
    c.field("next", &levelselection::next);
    c.field("back", &levelselection::back);
    c.field("play1", &levelselection::play1);
    c.field("levels", &levelselection::levels);
    c.field("environmentlevels", &levelselection::environmentlevels);
    c.field("leveimg", &levelselection::leveimg);
    c.field("locked", &levelselection::locked);
    c.field("Glow", &levelselection::Glow);
    c.field("part", &levelselection::part);
    c.field("loading", &levelselection::loading);
    c.field("bg", &levelselection::bg);
    c.field("filling", &levelselection::filling);
    c.field("i", &levelselection::i);
    c.field("level", &levelselection::level);
    c.field("levelselect", &levelselection::levelselect);
    c.field("count", &levelselection::count);
    c.op("select", &levelselection::select);
    c.op("Play", &levelselection::Play);
    c.op("wait", &levelselection::wait);
    c.op("backlevl", &levelselection::backlevl);
    c.op("next1", &levelselection::next1);
    c.op("back1", &levelselection::back1);
    c.op("stop", &levelselection::stop);
    c.op("stop1", &levelselection::stop1);
    c.op("stop2", &levelselection::stop2);
    c.op("nextfalse", &levelselection::nextfalse);
    c.op("backfalse", &levelselection::backfalse);
    c.op("nexttrue", &levelselection::nexttrue);
    c.op("backtrue", &levelselection::backtrue);
    c.op("starting", &levelselection::starting);
    c.op("glow", &levelselection::glow);
    c.op("glow1", &levelselection::glow1);
    c.op("glow2", &levelselection::glow2);
    c.op("glow3", &levelselection::glow3);
    c.op("en", &levelselection::en);
}

}  // namespace game
