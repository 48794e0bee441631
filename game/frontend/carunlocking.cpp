/*
 * Drives the showroom from tables: a step picks a row by `i`, and the row says which objects to
 * switch, where the camera goes and which saved number chooses between the locked and the open
 * set. The row also writes `carsno` into the game state, and the purchase and unlock operations
 * read it back to know which vehicle they act on. Locks and money live in the saved preferences,
 * so a later step sees what a purchase or reward has stored.
 */
#include "game/frontend/carunlocking.h"

#include <string>

#include "engine/core/Prefs.h"
#include "engine/core/Register.h"
#include "engine/tween/TweenService.h"
#include "game/frontend/MoveCam.h"
#include "game/frontend/VehicleShopTables.h"
#include "game/state/GameManager.h"
#include "game/state/SceneRefs.h"

namespace game {

namespace {

constexpr int kGameplayScene = 2;
constexpr int kMenuScene = 0;
constexpr int kFirstRowI = 0;
// Nine vehicles have eight moves between them, hence rows 0 to 7.
constexpr int kLastRowI = 7;
constexpr int kRewardDollars = 300;

}  // namespace

// `i` and `carsno` return to 0 together, because steps are chosen by the first and purchases by
// the second.
void carunlocking::start() {
    GameManager::Instance().carsno = 0;
    i = 0;
    // The first key is the odd one: 1 locked, 2 open, so 0 means never seeded.
    eng::Prefs& prefs = world().prefs();
    if (prefs.getInt("carno") == 0) prefs.setInt("carno", 1);
}

// The balance is read again each frame, so a purchase in `Lock` or a reward in `unlock1` shows up
// without either touching the text.
void carunlocking::update() {
    if (dollar) dollar->text = std::to_string(world().prefs().getInt("Dollars"));
}

// `entry` matters only for the three lists; the single objects ignore it.
eng::Ref<eng::GameObject> carunlocking::part(const ShopSwitch& s) const {
    switch (s.part) {
        case ShopPart::sel: return sel;
        case ShopPart::connect: return connect;
        case ShopPart::unloc: return unloc;
        case ShopPart::pop1: return pop1;
        case ShopPart::pop2: return pop2;
        case ShopPart::pop3: return pop3;
        case ShopPart::loc: return loc[s.entry];
        case ShopPart::cam: return cam[s.entry];
        case ShopPart::Carno: return Carno[s.entry];
        case ShopPart::nex: return nex;
        case ShopPart::bac: return bac;
        case ShopPart::none: break;
    }
    return {};
}

void carunlocking::apply(const ShopSwitch& s) {
    // Entries marked `none` are passed over, so a table row may carry unused ones.
    if (s.part != ShopPart::none) setActive(part(s), s.on);
}

// A negative `k` leaves the camera where it is. The two lists are checked separately, so a
// viewpoint without a matching rotation still moves the camera.
void carunlocking::moveCamera(int k) {
    eng::GameObject* c = cam.at(0);
    if (!c || k < 0) return;
    // The tweens run by themselves; a step never waits for them.
    if (static_cast<std::size_t>(k) < positons.size())
        eng::moveTo(*c, {{"x", positons[k].x}, {"y", positons[k].y}, {"z", positons[k].z}, {"time", 1},
                         {"islocal", true}, {"easetype", eng::EaseType::linear}});
    if (static_cast<std::size_t>(k) < rotations.size())
        eng::rotateTo(*c, {{"x", rotations[k].x}, {"y", rotations[k].y}, {"z", rotations[k].z}, {"time", 1},
                           {"islocal", true}, {"easetype", eng::EaseType::linear}});
}

// The common switches run first and the lock-dependent ones last, so the lock state wins where
// both name the same object.
void carunlocking::run(const ShopRow& row) {
    GameManager::Instance().carsno = row.carsno;
    if (row.log) log().info(row.log);
    for (const ShopSwitch& s : row.first) apply(s);
    moveCamera(row.camMove);

    // A row without a key counts as open. The rule is needed because the saved numbers differ in
    // meaning: "carno" is locked at 1 and open at 2, while "carno1" goes from 0 to 1 when
    // unlocked.
    const bool locked = row.key && lockedBy(row.rule, world().prefs().getInt(row.key));
    if (locked) {
        if (row.placesLoc0)
            if (eng::GameObject* icon = loc.at(0)) icon->transform().setLocalPosition({row.loc0.x, row.loc0.y, row.loc0.z});
        if (row.lockedLog) log().info(row.lockedLog);
    }
    for (const ShopSwitch& s : locked ? row.ifLocked : row.ifOpen) apply(s);
}

// Next reads its row and then moves, while Back moves and then reads, so both directions across
// one gap share an index. From `i` = 3, Next runs row 3 and leaves 4; Back then returns to 3 and
// runs its own row 3.
void carunlocking::next() {
    log().info(std::to_string(i));
    if (i >= kFirstRowI && i <= kLastRowI)
        if (const ShopRow* row = shopRow(shop::kNextRows, i)) run(*row);
    ++i;
}

void carunlocking::back() {
    --i;
    if (i < kFirstRowI || i > kLastRowI) return;
    if (const ShopRow* row = shopRow(shop::kBackRows, i)) run(*row);
}

// Takes the first offer whose saved number, vehicle and price all fit. At a price of 500, a
// balance of 499 passes the offer over and a balance of 500 leaves 0. A price of 0 skips the money
// check and the payment.
void carunlocking::Lock() {
    eng::Prefs& prefs = world().prefs();
    const int carsno = GameManager::Instance().carsno;
    for (const shop::ShopOffer& offer : shop::kOffers) {
        const int dollars = prefs.getInt("Dollars");
        if (prefs.getInt(offer.key) != offer.reads || carsno != offer.carsno) continue;
        if (offer.price > 0 && dollars < offer.price) continue;
        if (offer.price > 0) prefs.setInt("Dollars", dollars - offer.price);
        setActive(sel, true);
        for (const ShopSwitch& s : offer.offs) apply(s);
        prefs.setInt(offer.key, offer.stores);
        // Stopping here keeps the number just stored from matching a later offer in the same
        // press.
        return;
    }
}

void carunlocking::unlock() {
    setActive(sel, true);
    setActive(pop1, false);
    eng::Prefs& prefs = world().prefs();
    const int carsno = GameManager::Instance().carsno;
    // Each number changes only from its locked value, so a repeated call cannot raise "carno" past
    // 2.
    if (const int carno = prefs.getInt("carno"); carno == 1 && carsno == 1) {
        prefs.setInt("carno", carno + 1);
        log().info(std::to_string(prefs.getInt("carno")));
    }
    if (prefs.getInt("carno1") == 0 && carsno == 2) prefs.setInt("carno1", 1);
}

void carunlocking::unlock1() {
    eng::Prefs& prefs = world().prefs();
    prefs.setInt("Dollars", prefs.getInt("Dollars") + kRewardDollars);
}

void carunlocking::selet() { world().loadScene(kGameplayScene); }

void carunlocking::mainsence() { world().loadScene(kMenuScene); }

void carunlocking::connection() { setActive(connect, false); }

void carunlocking::notmoney() { setActive(enough, false); }

void carunlocking::camtrue() {
    if (eng::GameObject* c = cam.at(0))
        if (auto* orbit = c->getComponent<MoveCam>()) orbit->setEnabled(true);
}

// Fields and operations are registered under these strings, so renaming a member must leave its
// string alone.
ENG_COMPONENT(carunlocking, eng::Behaviour) {
    c.field("Carno", &carunlocking::Carno);
    c.field("loc", &carunlocking::loc);
    c.field("cam", &carunlocking::cam);
    c.field("positons", &carunlocking::positons);
    c.field("rotations", &carunlocking::rotations);
    c.field("nex", &carunlocking::nex);
    c.field("bac", &carunlocking::bac);
    c.field("sel", &carunlocking::sel);
    c.field("unloc", &carunlocking::unloc);
    c.field("pop1", &carunlocking::pop1);
    c.field("pop2", &carunlocking::pop2);
    c.field("pop3", &carunlocking::pop3);
    c.field("connect", &carunlocking::connect);
    c.field("enough", &carunlocking::enough);
    c.field("dollar", &carunlocking::dollar);
    c.op("next", &carunlocking::next);
    c.op("back", &carunlocking::back);
    c.op("Lock", &carunlocking::Lock);
    c.op("unlock", &carunlocking::unlock);
    c.op("unlock1", &carunlocking::unlock1);
    c.op("selet", &carunlocking::selet);
    c.op("mainsence", &carunlocking::mainsence);
    c.op("connection", &carunlocking::connection);
    c.op("notmoney", &carunlocking::notmoney);
    c.op("camtrue", &carunlocking::camtrue);
    c.op("adfordollars", &carunlocking::adfordollars);
    c.op("ads1", &carunlocking::ads1);
    c.op("adforunlock", &carunlocking::adforunlock);
    c.op("ads", &carunlocking::ads);
}

}  // namespace game
