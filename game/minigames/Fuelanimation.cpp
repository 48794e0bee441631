/*
 * Runs a refuelling as a timed sequence. onTriggerStay sets `fuelpark`, which lets update fill the
 * bar; once it is full, update makes the vehicle kinematic, hides the station and calls FuelBuy.
 * Delayed calls then lead through off, onn and obj after a purchase, or through outofmoney and obj
 * when the money falls short. `first` stays set from the full bar until obj, so one fill buys
 * once.
 */
#include "game/minigames/Fuelanimation.h"

#include "engine/core/Prefs.h"
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "game/levelflow/MissionHelpers.h"
#include "game/minigames/FuelTables.h"
#include "game/minigames/ServiceSteps.h"
#include "game/missions/StopHelpers.h"
#include "game/state/GameManager.h"

namespace game {

namespace {
constexpr float kSceneSeconds = 4.5f;
constexpr float kNoticeSeconds = 2.0f;
constexpr float kAwayAfterPurchase = 30.0f;
constexpr float kAwayAfterRefusal = 10.0f;
}  // namespace

void Fuelanimation::start() {
    fuelpark = false;
    first = false;
    // Model slots do not follow the vehicle numbers: vehicle 2 uses cars[1], vehicle 3 uses
    // cars[2], and vehicle 1 shows none.
    switch (GameManager::Instance().carsno) {
        case 0: setActive(cars[0], true); break;
        case 2: setActive(cars[1], true); break;
        case 3: setActive(cars[2], true); break;
        default: break;
    }
}

void Fuelanimation::onTriggerStay(eng::Collider& other) {
    if (!other.compareTag("fuel")) return;
    // Kept because obj needs it to switch the same station back on after it has been hidden.
    fuleobj = other.gameObject();
    fuelpark = true;
}

void Fuelanimation::onTriggerExit(eng::Collider& other) {
    if (!other.compareTag("fuel")) return;
    dropHeldBar(world(), HeldBar{bar, fillingbar, speed}, GameManager::Instance().fueling);
    fuelpark = false;
}

void Fuelanimation::update() {
    if (!fuelpark) return;
    GameManager& gm = GameManager::Instance();
    const HeldBar held{bar, fillingbar, speed};
    if (!fillHeldBar(world(), held, gm.fueling, time().deltaTime()) || first) return;
    log().info("jj2");
    setActive(fuleobj, false);
    setKinematic(gameObject(), true);
    fuelpark = false;
    first = true;
    takeHeldBar(held, gm.fueling);
    FuelBuy();
}

void Fuelanimation::FuelBuy() {
    const FuelPrice* price = fuelPrice(GameManager::Instance().carsno);
    if (!price) {
        // A vehicle the station has no price for: refused without the notice,
        // so that it is never left held.
        setKinematic(gameObject(), false);
        setPauseButtonEnabled(world(), true);
        invoke("obj", kAwayAfterRefusal);
        return;
    }
    eng::Prefs& prefs = world().prefs();
    const int dollars = prefs.getInt("Dollars");
    setActive(fuleobj, false);
    // The threshold and the charge are separate: vehicle 0 with 70 dollars pays 50 and keeps 20,
    // but with 60 it is refused.
    if (dollars >= price->needed) {
        prefs.setInt("Dollars", dollars - price->charged);
        off();
        return;
    }
    hudOff(world());
    setGroupScale(controls[kOutOfMoneyNotice], 1.0f);
    invoke("outofmoney", kNoticeSeconds);
}

void Fuelanimation::off() {
    GameManager& gm = GameManager::Instance();
    switchFuelGroups(controls, kStationGroups, false);
    hudOff(world());
    gm.b_IsTimeEnable = false;
    setActive(fuelani, true);
    playClip(fuelani);
    setClipRect(fuelbar, 1.0f);
    gm.fuelamount = 1.0f;
    // The vehicle, made kinematic in update, and `b_IsTimeEnable` stay as they are until onn
    // restores both.
    invoke("onn", kSceneSeconds);
}

void Fuelanimation::onn() {
    switchFuelGroups(controls, kStationGroups, true);
    hudOn(world());
    GameManager::Instance().b_IsTimeEnable = true;
    setActive(fuelani, false);
    setKinematic(gameObject(), false);
    // Counted from the end of the scene, so the station returns 4.5 + 30 = 34.5 s after the
    // purchase.
    invoke("obj", kAwayAfterPurchase);
}

void Fuelanimation::obj() {
    first = false;
    setActive(fuleobj, true);
}

void Fuelanimation::outofmoney() {
    setGroupScale(controls[kOutOfMoneyNotice], 0.0f);
    setKinematic(gameObject(), false);
    hudOn(world());
    // The notice has already taken 2 s, so the station is back 12 s after the refusal.
    invoke("obj", kAwayAfterRefusal);
}

// The names given to `c.op` must match the strings passed to invoke.
ENG_COMPONENT(Fuelanimation, eng::Behaviour) {
    c.field("fuelani", &Fuelanimation::fuelani);
    c.field("fuelbar", &Fuelanimation::fuelbar);
    c.field("fillingbar", &Fuelanimation::fillingbar);
    c.field("bar", &Fuelanimation::bar);
    c.field("controls", &Fuelanimation::controls);
    c.field("cars", &Fuelanimation::cars);
    c.field("fuleobj", &Fuelanimation::fuleobj);
    c.field("fuelpark", &Fuelanimation::fuelpark);
    c.field("first", &Fuelanimation::first);
    c.field("speed", &Fuelanimation::speed);
    c.op("FuelBuy", &Fuelanimation::FuelBuy);
    c.op("off", &Fuelanimation::off);
    c.op("onn", &Fuelanimation::onn);
    c.op("obj", &Fuelanimation::obj);
    c.op("outofmoney", &Fuelanimation::outofmoney);
}

}  // namespace game
