/*
 * Steps through five vehicle cards and opens the locked ones in order, one preference key per
 * vehicle. Next and Back move `i`, copy it to the shared `carsno`, then redraw the lock form and
 * swap two neighbouring cards. The unlock button only runs the online check; the key is written
 * when giveReward, or adbutton directly, is called. Both steps test the unlock order for
 * themselves, the first on `carsno` and the second on `i`. Notices are hidden again by delayed
 * calls made by name.
 */
#include "game/frontend/select.h"

#include <array>
#include <string>

#include "engine/core/Prefs.h"
#include "engine/core/Register.h"
#include "engine/render/Screen.h"
#include "engine/services/Settings.h"
#include "engine/services/Web.h"
#include "game/levelflow/MissionHelpers.h"
#include "game/state/GameManager.h"
#include "game/state/SceneRefs.h"

namespace game {

namespace {

constexpr int kGameplayScene = 2;
constexpr int kMenuScene = 0;
constexpr int kLastVehicle = 4;
// Any nonzero value would serve, as start only compares the stored one with 0.
constexpr int kSeeded = 100;
constexpr float kNoticeSeconds = 3.0f;

// Entry k: the key that opens vehicle k (vehicle 0 has none).
constexpr std::array<const char*, 5> kVehicleKeys = {nullptr, select::CAR2_UNLOCKED, select::CAR3_UNLOCKED,
                                                     select::CAR4_UNLOCKED, select::CAR5_UNLOCKED};

}  // namespace

eng::Ref<eng::GameObject> select::card(int k) const {
    switch (k) {
        case 0: return car;
        case 1: return car1;
        case 2: return car2;
        case 3: return car3;
        case 4: return car4;
        default: return {};
    }
}

// The select button is always the opposite of the overlay and unlock button, so a locked vehicle
// never offers selection through this form.
void select::showForm(bool locked) {
    setActive(lock_main, locked);
    setActive(adbutt, locked);
    setActive(select1, !locked);
}

// Needs a vehicle from 1 to 4: entry 0 of the key table is null.
bool select::keyOpen(int vehicle) { return world().prefs().getInt(kVehicleKeys[static_cast<std::size_t>(vehicle)]) == 1; }

// For vehicle 3 this reads the keys of 1 and 2; for vehicle 1 the loop has no steps and the answer
// is true.
bool select::earlierOpen(int vehicle) {
    for (int k = 1; k < vehicle; ++k)
        if (!keyOpen(k)) return false;
    return true;
}

// Puts `i` and `carsno` back to vehicle 0 together. No card is switched here, so the scene itself
// has to begin with `car` shown and the others hidden.
void select::start() {
    log().info(std::to_string(static_cast<unsigned>(dt.day())));
    setListenerPaused(world(), false);
    log().info("ok1");
    GameManager& gm = GameManager::Instance();
    gm.carsno = 0;
    log().info(std::to_string(gm.carsno));
    setActive(adbutt, false);

    eng::Prefs& prefs = world().prefs();
    // The keys are closed once, while ONCE still reads 0; later starts leave earned unlocks alone.
    // Clearing ONCE would lock vehicles 1 to 4 again.
    if (prefs.getInt(ONCE) == 0) {
        prefs.setInt(ONCE, kSeeded);
        for (int k = 1; k <= kLastVehicle; ++k) prefs.setInt(kVehicleKeys[static_cast<std::size_t>(k)], 0);
    }

    setActive(back1, false);
    i = 0;
    a = 0;
    showForm(false);
}

void select::update() { world().service<eng::Screen>().setOrientation(eng::ScreenOrientation::LandscapeLeft); }

void select::next() {
    setActive(adimage, false);
    ++i;
    if (i < 1 || i > kLastVehicle) return;
    GameManager& gm = GameManager::Instance();
    const bool locked = world().prefs().getInt(kVehicleKeys[static_cast<std::size_t>(i)]) == 0;
    gm.carsno = i;
    log().info(std::to_string(gm.carsno));
    showForm(locked);
    log().info(std::to_string(i));
    setActive(card(i - 1), false);
    setActive(card(i), true);
    if (i == 1) {
        // Counts arrivals from vehicle 0 and is not lowered by stepping back: going 0, 1, 0, 1
        // with Next and Back leaves it at 2.
        ++a;
        setActive(back1, true);
    }
    if (i == kLastVehicle) setActive(next1, false);
}

void select::back() {
    setActive(adimage, false);
    --i;
    eng::Prefs& prefs = world().prefs();
    log().info("value ======  " + std::to_string(i));
    log().info("value ======  " + std::to_string(prefs.getInt(CAR2_UNLOCKED)));
    // The upper bound excludes 4 because the card being left is `i` + 1: landing on 3 hides card
    // 4.
    if (i < 0 || i >= kLastVehicle) return;
    GameManager::Instance().carsno = i;
    const char* key = kVehicleKeys[static_cast<std::size_t>(i)];
    // Vehicle 0 has a null key, which ends the test before the read and gives the open form.
    showForm(key && prefs.getInt(key) == 0);
    log().info(std::to_string(i));
    setActive(card(i + 1), false);
    setActive(card(i), true);
    setActive(next1, true);
    setActive(back1, i != 0);
}

// Sets the buttons from the vehicle being left, before `i` moves: 1 means vehicle 0 comes next, so
// Back disappears.
void select::backxxx() {
    if (i == 1) {
        setActive(back1, false);
        setActive(next1, true);
    } else if (i == 2) {
        // Vehicle 1's form as Back shows it: locked only while its key reads 0.
        showForm(world().prefs().getInt(CAR2_UNLOCKED) == 0);
        setActive(next1, true);
    }
    if (a == 2) {
        log().info("aya");
        setActive(next1, true);
    }
    if (a == 0) return;
    // `was` keeps the vehicle being left while `i` already names the one to show; from 2, car1
    // appears and car2 goes.
    const int was = i--;
    if (was == 2) {
        setActive(car1, true);
        setActive(car2, false);
    } else if (was == 1) {
        showForm(false);
        setActive(car, true);
        setActive(car1, false);
    }
}

void select::adButton1() {
    const int carsno = GameManager::Instance().carsno;
    log().info(std::to_string(carsno));
    log().info("ok2");
    // Only the next vehicle in the unlock order may be checked for.
    if (carsno < 1 || carsno > kLastVehicle) return;
    // With vehicle 1 open and 2 closed, vehicle 2 passes and vehicle 3 stops here without a
    // message.
    if (!earlierOpen(carsno) || keyOpen(carsno)) return;
    log().info(carsno == 2 ? "ok1" : "ok");
    // The routine runs on its own after this returns, so the press doesn't wait for the network.
    startRoutine(internetCheck());
}

// Being online changes nothing on screen and grants no unlock; only a failed check leads to a
// visible notice.
eng::Routine select::internetCheck() {
    // Any answer of at least one byte counts as online; a failed fetch brings none.
    const eng::Settings& s = world().service<eng::Settings>();
    const eng::WebRequest fetch = world().service<eng::Web>().get(s.internetCheckAddress, s.internetCheckTimeout, s.internetCheckMaxBytes);
    co_await fetch;
    if (fetch.bytesReceived() >= 1) {
        log().info("done");
        co_return;
    }
    log().info("no connection");
    adNotReady();
}

// The two notices replace each other: this one hides the unlock-order notice, and error_msg does
// the reverse.
void select::adNotReady() {
    log().info("okj9i");
    setActive(adimage, true);
    setActive(selecterroris, false);
    // The method is given as text, so renaming `wait` means changing this string and its
    // registration too.
    invoke("wait", kNoticeSeconds);
}

void select::wait() { setActive(adimage, false); }

void select::giveReward() {
    log().info("okk");
    setActive(adimage, false);
    adbutton();
}

// Repeats the order test because it is registered as a call of its own and can run without
// adButton1. With `i` at 3 and vehicle 2 still closed, nothing is written and the order notice
// appears.
void select::adbutton() {
    setActive(adimage, false);
    if (i < 1 || i > kLastVehicle) return;
    if (i >= 3) log().info("ok");
    if (i == 1) {
        // Vehicle 1 has no earlier vehicle; opened already, the reward does nothing.
        if (keyOpen(1)) return;
    } else if (!earlierOpen(i) || keyOpen(i)) {
        error_msg();
        return;
    }
    world().prefs().setInt(kVehicleKeys[static_cast<std::size_t>(i)], 1);
    // Runs after the key is stored and only refreshes the screen, replacing the lock form with the
    // open one.
    play_ad();
}

void select::error_msg() {
    setActive(adimage, false);
    setActive(selecterroris, true);
    invoke("wait1", kNoticeSeconds);
}

void select::wait1() { setActive(selecterroris, false); }

void select::lock_show() { showForm(true); }

void select::unlock_show() { showForm(false); }

void select::play_ad() {
    setActive(adimage, false);
    showForm(false);
}

void select::here() {
    log().info("ok3");
    eng::Prefs& prefs = world().prefs();
    // A chrono day converts explicitly to unsigned, hence the two casts; with the default date the
    // stored value is 1.
    prefs.setInt("Day", static_cast<int>(static_cast<unsigned>(dt.day())));
    prefs.setInt("DayBool", 1);
    setActive(adbutt, false);
}

void select::nextlevel() {
    // Stays set after the first press, so further presses on this object request no second load.
    if (btnpressis) return;
    world().loadScene(kGameplayScene);
    btnpressis = true;
}

void select::backlevel() { world().loadScene(kMenuScene); }

ENG_COMPONENT(select, eng::Behaviour) {
    c.field("car", &select::car);
    c.field("car1", &select::car1);
    c.field("car2", &select::car2);
    c.field("car3", &select::car3);
    c.field("car4", &select::car4);
    c.field("lock_main", &select::lock_main);
    c.field("adbutt", &select::adbutt);
    c.field("select1", &select::select1);
    c.field("next1", &select::next1);
    c.field("back1", &select::back1);
    c.field("selecterroris", &select::selecterroris);
    c.field("adimage", &select::adimage);
    // Holds the delayed calls `wait` and `wait1` as well as button actions; internetCheck is
    // absent because it is started by a direct call.
    c.op("next", &select::next);
    c.op("back", &select::back);
    c.op("backxxx", &select::backxxx);
    c.op("adButton1", &select::adButton1);
    c.op("giveReward", &select::giveReward);
    c.op("adbutton", &select::adbutton);
    c.op("adNotReady", &select::adNotReady);
    c.op("error_msg", &select::error_msg);
    c.op("lock_show", &select::lock_show);
    c.op("unlock_show", &select::unlock_show);
    c.op("play_ad", &select::play_ad);
    c.op("wait", &select::wait);
    c.op("wait1", &select::wait1);
    c.op("here", &select::here);
    c.op("nextlevel", &select::nextlevel);
    c.op("backlevel", &select::backlevel);
    c.op("adNotReady2one", &select::adNotReady2one);
    c.op("after_ad", &select::after_ad);
}

}  // namespace game
