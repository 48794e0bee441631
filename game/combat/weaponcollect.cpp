/*
 * Runs a timed cycle of pickups and keeps the ammunition display in step with `GameManager`.
 * `active` draws a kind and a spot and shows that pickup, `disable` hides it, and each schedules
 * the other. A touch in `onTriggerEnter` pays out the pickup and schedules another draw, while
 * `update` refreshes the counters, offers health when the bar is low and hides the buttons of
 * empty weapons. The `check` flags keep these steps from repeating every frame or paying twice.
 */
#include "game/combat/weaponcollect.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/sprites/TextMesh.h"
#include "game/combat/CombatTables.h"
#include "game/state/GameManager.h"
#include "game/state/SceneRefs.h"

namespace game {

namespace {

void show(const eng::Ref<eng::GameObject>& pickup) {
    if (!pickup) return;
    pickup->setActive(true);
    // A pickup under a root that is still off shows, and sounds, once the root comes on.
    if (!pickup->activeInHierarchy()) return;
    // Sound is played only after the object is switched on, as an inactive one cannot play it.
    if (auto* a = pickup->getComponent<eng::AudioSource>()) a->play();
}

}  // namespace

void weaponcollect::start() {
    // With `check4` and `check5` false, the first update at zero ammunition hides both buttons.
    check = check1 = check2 = check3 = check4 = check5 = false;
    invoke("active", combat::kFirstPickup);
}

// Depends on the last draw's fields, so `disable` can find the pickup that `active` showed.
eng::Ref<eng::GameObject> weaponcollect::drawn() const {
    switch (no) {
        case 0: return missile[mis];
        case 1: return fire[fir];
        default: return health[heal];
    }
}

void weaponcollect::active() {
    // Opens the next step: each kind can be taken again, and low health can offer its pickup
    // again.
    check = check1 = check2 = check3 = false;
    eng::Random& r = world().random();
    no = r.below(3);
    const int spot = r.below(3);
    switch (no) {
        case 0: mis = spot; break;
        case 1: fir = spot; break;
        default: heal = spot; break;
    }
    // The fields must be set before this. Kind 1 with spot 2, for example, sets `fir` to 2 and
    // shows `fire` 2, leaving the other kinds' spots as they were.
    show(drawn());
    invoke("disable", combat::kPickupShown);
}

void weaponcollect::disable() {
    setActive(drawn(), false);
    invoke("active", combat::kPickupGap);
}

void weaponcollect::onTriggerEnter(eng::Collider& other) {
    // Contacts count only when the object carrying this component has the collector's tag.
    if (!gameObject()->compareTag("Collect")) return;
    GameManager& gm = GameManager::Instance();
    const combat::Ammo amount = combat::pickupAmmo(gm.i_CurrentLevel);
    if (other.compareTag("collectbullet") && !check1) {
        // Having bullets again rearms the hiding in `update`; without this the button would stay
        // on after the next emptying.
        check4 = false;
        check1 = true;
        gm.fireempty = true;
        setActive(shootbtn, true);
        gm.shoot += amount.bullets;
    } else if (other.compareTag("collectmissile") && !check2) {
        check5 = false;
        gm.missempty = true;
        check2 = true;
        setActive(missilebtn, true);
        gm.missile += amount.missiles;
    } else if (other.compareTag("Playerhealth") && !check3) {
        check3 = true;
        if (filling) filling->fillAmount = 1.0f;
    } else {
        // Anything else, including a kind already taken in this step, gives no sound and schedules
        // no draw.
        return;
    }
    if (auto* a = getComponent<eng::AudioSource>()) a->play();
    // Switched off rather than destroyed, because a later draw may show the same object again.
    other.gameObject()->setActive(false);
    invoke("active", combat::kPickupGap);
}

void weaponcollect::update() {
    GameManager& gm = GameManager::Instance();
    if (shoottext) shoottext->text = std::to_string(gm.shoot);
    if (missiletext) missiletext->text = std::to_string(gm.missile);
    // `check` stays set until the next draw, so a bar that remains low does not show a pickup
    // every frame.
    if (filling && filling->fillAmount < combat::kLowHealth && !check) {
        check = true;
        heal = world().random().below(3);
        show(health[heal]);
        invoke("disable", combat::kLowHealthShown);
    }
    // At 0 or less: hidden once per emptying.
    if (gm.shoot <= 0 && !check4) {
        gm.fireempty = false;
        check4 = true;
        setActive(shootbtn, false);
    }
    if (gm.missile <= 0 && !check5) {
        setActive(missilebtn, false);
        gm.missempty = false;
        check5 = true;
    }
}

ENG_COMPONENT(weaponcollect, eng::Behaviour) {
    c.field("filling", &weaponcollect::filling);
    c.field("shootbtn", &weaponcollect::shootbtn);
    c.field("missilebtn", &weaponcollect::missilebtn);
    c.field("shoottext", &weaponcollect::shoottext);
    c.field("missiletext", &weaponcollect::missiletext);
    c.field("missile", &weaponcollect::missile);
    c.field("fire", &weaponcollect::fire);
    c.field("health", &weaponcollect::health);
    c.field("no", &weaponcollect::no);
    c.field("mis", &weaponcollect::mis);
    c.field("fir", &weaponcollect::fir);
    c.field("heal", &weaponcollect::heal);
    c.op("active", &weaponcollect::active);
    c.op("disable", &weaponcollect::disable);
}

}  // namespace game
