#include "game/frontend/modeselection.h"

#include <array>
#include <string>

#include "engine/core/Prefs.h"
#include "engine/core/Register.h"
#include "game/frontend/FrontendHelpers.h"
#include "game/frontend/levelselection.h"
#include "game/state/GameManager.h"
#include "game/state/SceneRefs.h"

namespace game {

namespace {

constexpr int kMenuScene = 0;
constexpr int kBikeScene = 3;
constexpr int kBikeMode = 1;
constexpr int kModes = 4;

// The mode buttons, modes 1 to 4 in this order, and the environment buttons of the open panel.
constexpr std::array<const char*, kModes> kModeButtons = {"BikeMode", "CycleMode", "CarMode", "TukTukMode"};
constexpr std::array<const char*, 3> kEnvironmentButtons = {"Environment1", "Environment2", "Environment3"};

// Environments 2 and 3: their price and the key that records the purchase
// (its number is one less than the environment's).
struct EnvironmentOffer {
    int price;
    const char* key;
    int badge;  // entry of `loc` hidden once bought
};
constexpr EnvironmentOffer kOffer2 = {1000, "environment1", 0};
constexpr EnvironmentOffer kOffer3 = {3000, "environment2", 1};

// Bike mode plays one level per environment, in the bike scene.
constexpr std::array<int, 3> kBikeLevels = {25, 26, 27};

}  // namespace

void modeselection::start() {
    eng::Prefs& prefs = world().prefs();
    for (int k = 0; k < 3; ++k) {
        if (prefs.getInt("mode" + std::to_string(k + 1)) != 1) continue;
        setButtonEnabled(modelevel[k], true);
        setActive(loc[k], false);
    }

    GameManager& gm = GameManager::Instance();
    // A return closes the panel shown over the mode panel on a first visit (the
    // vehicle picker), so it never covers what the return opens. It sits after
    // this object in scene order, so switched off here it never starts, and
    // `carsno` read below is still the one the level left.
    if (gm.backlevel) {
        gm.backlevel = false;
        setActive(mode[1], false);
        setActive(mode[2], false);
        setActive(mode[0], true);
    }
    // `nextlevel` stays set: the next level's own start clears it.
    if (gm.nextlevel) {
        setActive(mode[1], false);
        setActive(mode[0], false);
        setActive(mode[2], true);
        log().info("jj");
        if (gm.carsno >= 0 && gm.carsno <= 3) {
            setActive(environmentlevels[gm.carsno], true);
        } else if (gm.mode >= 1 && gm.mode <= kModes) {
            // Level 1 is played on foot: open the chosen mode's panel rather than none at all.
            setActive(environmentlevels[gm.mode - 1], true);
        }
    }
}

void modeselection::update() {
    if (coin) coin->text = "$" + std::to_string(world().prefs().getInt("Dollars"));
    if (isok) showLoadProgress(filling, bar);
}

void modeselection::modes(int pick) {
    if (pick < 1 || pick > kModes) return;
    GameManager::Instance().mode = pick;
    for (int k = 0; k < kModes; ++k) highlight(world(), kModeButtons[k], k == pick - 1 ? kHighlighted : kPlain);
    setActive(msele, true);
}

void modeselection::sele1() {
    for (const char* name : kModeButtons) highlight(world(), name, kPlain);
    const int m = GameManager::Instance().mode;
    if (m < 1 || m > kModes) return;
    setActive(mode[0], false);
    setActive(mode[2], true);
    setActive(environmentlevels[m - 1], true);
}

void modeselection::chooseEnvironment(int e) {
    GameManager::Instance().environment = e;
    setActive(unlock, false);
    setActive(msele1, true);
}

void modeselection::environmentselection(int e) {
    // Any value other than 1 and 2 stands for environment 3.
    const int chosen = e == 1 || e == 2 ? e : 3;
    if (chosen == 1) {
        chooseEnvironment(1);
    } else {
        const EnvironmentOffer& offer = chosen == 2 ? kOffer2 : kOffer3;
        if (world().prefs().getInt(offer.key) != 0) {
            chooseEnvironment(chosen);
        } else {
            setActive(unlock, true);
            setActive(msele1, false);
            i = chosen;
        }
    }
    // Highlighted even when only offered, so the player sees what is for sale.
    for (int k = 0; k < 3; ++k) highlight(world(), kEnvironmentButtons[k], k == chosen - 1 ? kHighlighted : kPlain);
}

bool modeselection::buy(int price, const char* key, int badge, int environment) {
    eng::Prefs& prefs = world().prefs();
    const int dollars = prefs.getInt("Dollars");
    if (dollars < price || prefs.getInt(key) != 0) return false;
    prefs.setInt("Dollars", dollars - price);
    prefs.setInt(key, 1);
    setActive(unlock, false);
    setActive(msele1, true);
    setActive(loc[badge], false);
    setActive(notenough, false);
    GameManager::Instance().environment = environment;
    return true;
}

void modeselection::unloc() {
    if (i == 2 && buy(kOffer2.price, kOffer2.key, kOffer2.badge, 2)) return;
    if (i == 3 && buy(kOffer3.price, kOffer3.key, kOffer3.badge, 3)) return;
    // Each press shows the notice for a second; every pending wait hides it.
    setActive(notenough, true);
    invoke("wait", 1.0f);
}

void modeselection::wait() { setActive(notenough, false); }

void modeselection::sele2() {
    highlight(world(), "Environment3", kPlain);
    highlight(world(), "Environment2", kPlain);
    highlight(world(), "Environment1", kPlain);
    GameManager& gm = GameManager::Instance();
    if (gm.mode != kBikeMode) {
        setActive(mode[1], false);
        if (eng::GameObject* panel = mode.at(2)) {
            if (auto* picker = panel->getComponent<levelselection>()) picker->setEnabled(true);
            panel->setActive(true);
        }
        return;
    }
    if (gm.environment < 1 || gm.environment > 3) return;
    gm.i_CurrentLevel = kBikeLevels[static_cast<std::size_t>(gm.environment - 1)];
    NextSence();
}

void modeselection::NextSence() {
    setActive(mode[0], false);
    setActive(loadig, true);
    bar = world().loadSceneAsync(kBikeScene);
    isok = true;
}

void modeselection::bacms() {
    setActive(mode[1], false);
    setActive(mode[0], true);
}

void modeselection::baccars() { world().loadScene(kMenuScene); }

ENG_COMPONENT(modeselection, eng::Behaviour) {
    c.field("mode", &modeselection::mode);
    c.field("loc", &modeselection::loc);
    c.field("environmentlevels", &modeselection::environmentlevels);
    c.field("modelevel", &modeselection::modelevel);
    c.field("msele", &modeselection::msele);
    c.field("msele1", &modeselection::msele1);
    c.field("loadig", &modeselection::loadig);
    c.field("filling", &modeselection::filling);
    c.field("unlock", &modeselection::unlock);
    c.field("notenough", &modeselection::notenough);
    c.field("coin", &modeselection::coin);
    c.op("modes", &modeselection::modes);
    c.op("sele1", &modeselection::sele1);
    c.op("environmentselection", &modeselection::environmentselection);
    c.op("unloc", &modeselection::unloc);
    c.op("wait", &modeselection::wait);
    c.op("sele2", &modeselection::sele2);
    c.op("NextSence", &modeselection::NextSence);
    c.op("bacms", &modeselection::bacms);
    c.op("baccars", &modeselection::baccars);
}

}  // namespace game
