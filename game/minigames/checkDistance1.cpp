/*
 * Fills a hold bar while the vehicle is parked, then sells a full tank. update() feeds holdStep()
 * until it reports completion; hide() then takes the money or refuses, and the rest follows
 * through delayed calls: animation(), controlhide() and unhide() after a purchase, outofmoney()
 * after a refusal. Both paths release the vehicle, switch this object off and leave fuelfill()
 * pending to bring it back. reached_ keeps the hold from running again in between.
 */
#include "game/minigames/checkDistance1.h"

#include "engine/core/Prefs.h"
#include "engine/core/Register.h"
#include "game/levelflow/MissionHelpers.h"
#include "game/minigames/FuelTables.h"
#include "game/minigames/ServiceSteps.h"
#include "game/state/GameManager.h"

namespace game {

namespace {
constexpr float kPumpRate = 0.4f;
constexpr float kSceneSeconds = 5.0f;
constexpr float kNoticeSeconds = 3.0f;
constexpr float kAwayAfterPurchase = 30.0f;
constexpr float kAwayAfterRefusal = 10.0f;
}  // namespace

void checkDistance1::start() {
    // Replaces whatever value the registered speed field was given before.
    speed = kPumpRate;
    // Levels 3 and 6 refuel at their first park-and-hold stop instead.
    const GameManager& gm = GameManager::Instance();
    if ((gm.i_CurrentLevel == 3 || gm.i_CurrentLevel == 6) && gm.count == 1) gameObject()->setActive(false);
}

void checkDistance1::update() {
    if (reached_ || !player) return;
    // The shared rule is copied so that only the rate changes, to the current value of speed.
    HoldRule rule = kPumpHold;
    rule.rate = speed;
    if (!holdStep(rule, *player, *gameObject(), HeldBar{bar, filling, speed}, time().deltaTime(),
                  GameManager::Instance().i_CurrentLevel, increse, view_, zDist, y_euler))
        return;
    // Set before hide(), so later frames cannot start a second payment.
    reached_ = true;
    setKinematic(player, true);
    hide();
}

void checkDistance1::hide() {
    GameManager& gm = GameManager::Instance();
    eng::Prefs& prefs = world().prefs();
    const int dollars = prefs.getInt("Dollars");
    // A balance equal to the price is enough and leaves 0; anything less changes no money.
    if (dollars < kPumpPrice) {
        setActive(bar, false);
        hudOff(world());
        setGroupScale(controls[kOutOfMoneyNotice], 1.0f);
        invoke("outofmoney", kNoticeSeconds);
        return;
    }
    prefs.setInt("Dollars", dollars - kPumpPrice);
    setActive(bar, false);
    setActive(map, false);
    switchFuelGroups(controls, kPumpGroups, false);
    hudOff(world());
    // Stays off for the scene until controlhide() sets it again; the refusal path does not touch
    // it.
    gm.b_IsTimeEnable = false;
    animation();
}

void checkDistance1::animation() {
    setActive(anim[1], false);
    setActive(anim[0], true);
    playClip(anim[0]);
    invoke("controlhide", kSceneSeconds);
}

void checkDistance1::controlhide() {
    GameManager& gm = GameManager::Instance();
    setActive(anim[0], false);
    setActive(anim[1], true);
    // The stored amount and the gauge are set separately, so both have to get the same value.
    gm.fuelamount = 1.0f;
    setClipRect(fuelfilling, 1.0f);
    setActive(map, true);
    switchFuelGroups(controls, kPumpGroups, true);
    setListenerPaused(world(), false);
    hudOn(world());
    gm.b_IsTimeEnable = true;
    unhide();
}

void checkDistance1::unhide() {
    setKinematic(player, false);
    // Scheduled before the object is switched off and due while it is inactive; fuelfill() is what
    // makes it active again.
    invoke("fuelfill", kAwayAfterPurchase);
    gameObject()->setActive(false);
}

void checkDistance1::outofmoney() {
    // The notice is shown and hidden by scale, 1 and 0, not by its active state.
    setGroupScale(controls[kOutOfMoneyNotice], 0.0f);
    setKinematic(player, false);
    hudOn(world());
    invoke("fuelfill", kAwayAfterRefusal);
    gameObject()->setActive(false);
}

void checkDistance1::fuelfill() {
    // Back, and ready to be reached again (the progress is kept until the vehicle is 3 units away).
    gameObject()->setActive(true);
    reached_ = false;
}

// These steps pass straight on to shared stop helpers; the free ones also hand over this component
// and the refuelling actor.
void checkDistance1::wait() { stopWait(world()); }
void checkDistance1::wait1() { stopWait1(world()); }
void checkDistance1::wait2() { stopWait1(world()); }
void checkDistance1::complete() { stopComplete(world()); }
void checkDistance1::free() { stopFree(*this, anim[0]); }
void checkDistance1::free1() { stopFree1(*this, anim[0]); }
void checkDistance1::free2() { stopFree2(*this, anim[0]); }

ENG_COMPONENT(checkDistance1, eng::Behaviour) {
    c.field("speed", &checkDistance1::speed);
    c.field("bar", &checkDistance1::bar);
    c.field("filling", &checkDistance1::filling);
    c.field("player", &checkDistance1::player);
    c.field("map", &checkDistance1::map);
    c.field("fuelfilling", &checkDistance1::fuelfilling);
    c.field("anim", &checkDistance1::anim);
    c.field("controls", &checkDistance1::controls);
    c.field("increse", &checkDistance1::increse);
    c.field("zDist", &checkDistance1::zDist);
    c.field("y_euler", &checkDistance1::y_euler);
    c.op("hide", &checkDistance1::hide);
    c.op("animation", &checkDistance1::animation);
    c.op("controlhide", &checkDistance1::controlhide);
    c.op("unhide", &checkDistance1::unhide);
    c.op("outofmoney", &checkDistance1::outofmoney);
    c.op("fuelfill", &checkDistance1::fuelfill);
    c.op("wait", &checkDistance1::wait);
    c.op("wait1", &checkDistance1::wait1);
    c.op("wait2", &checkDistance1::wait2);
    c.op("complete", &checkDistance1::complete);
    c.op("free", &checkDistance1::free);
    c.op("free1", &checkDistance1::free1);
    c.op("free2", &checkDistance1::free2);
    c.op("showChart", &checkDistance1::showChart);
}

}  // namespace game
