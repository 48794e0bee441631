/*
 * Watches the kill count and the player's bar each frame and settles the level once. `check` is
 * shared by both outcomes, so whichever is met first shuts out the other. The win goes through
 * `controlsoff` and the loss through `wreckPlayer` and `controlsover`; each hides the controls at
 * once and leaves the closing step to a delayed `wait` or `wait1`. Apart from the outcome,
 * `update` also schedules the resets of the kill latches held in `GameManager`.
 */
#include "game/combat/playerwin.h"

#include <array>

#include "engine/core/Register.h"
#include "engine/packages/vehicles/CarCamera.h"
#include "engine/ui/Graphic.h"
#include "game/combat/CombatHelpers.h"
#include "game/combat/CombatTables.h"
#include "game/levelflow/MissionHelpers.h"
#include "game/state/GameManager.h"

namespace game {

namespace {
// The delayed clear of each latch, in latch order.
constexpr std::array<const char*, 4> kLatchClears = {"wait5", "wait2", "wait3", "wait4"};
}  // namespace

void playerwin::awake() {
    check = check1 = check2 = check3 = check4 = false;
}

void playerwin::update() {
    scheduleLatchClears();
    GameManager& gm = GameManager::Instance();
    // At or past the target: two kills counted in one frame still win.
    const int target = combat::killTarget(gm.i_CurrentLevel);
    // A target of 0 or less means that kills cannot win the level. The win is tested before the
    // empty bar, so when both happen in one frame the level is won.
    if (target > 0 && gm.enemy >= target && !check) {
        check = true;
        controlsoff();
    }
    const eng::Image* bar = combat::playerBar(world());
    if (bar && bar->fillAmount == 0.0f && !check) {
        check = true;
        wreckPlayer();
        controlsover();
    }
}

void playerwin::scheduleLatchClears() {
    GameManager& gm = GameManager::Instance();
    const std::array<bool*, 4> pending = {&check1, &check2, &check3, &check4};
    // One per frame: a second latch set in the same frame is scheduled a frame later.
    for (int k = 0; k < 4; ++k) {
        // The pending flag keeps a latch that stays set until its clear from being scheduled again
        // every frame. If latches 0 and 2 are set together, this frame schedules "wait5" and the
        // next one "wait3".
        if (combat::killLatch(gm, k) && !*pending[static_cast<std::size_t>(k)]) {
            *pending[static_cast<std::size_t>(k)] = true;
            invoke(kLatchClears[static_cast<std::size_t>(k)], combat::kLatchClear);
            return;
        }
    }
}

void playerwin::wreckPlayer() {
    const int vehicle = GameManager::Instance().carsno;
    // The vehicle number indexes the wreck table, so one outside 0 to 3 gets no wreck; the caller
    // still goes on to lose the level.
    if (vehicle < 0 || vehicle > 3) return;
    eng::World& w = world();
    eng::Ref<eng::GameObject> car(gameObject());
    combat::wreckSwap(w, combat::kPlayerWrecks[static_cast<std::size_t>(vehicle)], combat::poseOf(*car),
                      combat::kPlayerWreckLife, [&](eng::GameObject* wreck) {
                          // The camera must follow the wreck from now on, since the car itself is
                          // about to be moved out of view.
                          if (eng::GameObject* camera = w.find("CarCamera"))
                              if (auto* follow = camera->getComponent<eng::CarCamera>()) follow->target = wreck;
                          // The car is held before it is lifted by 100 units, so that physics does
                          // not let it fall back onto the wreck.
                          setKinematic(car, true);
                          if (car) {
                              eng::Vec3 p = car->transform().localPosition();
                              p.y += 100.0f;
                              car->transform().setLocalPosition(p);
                          }
                      });
}

void playerwin::controlsoff() {
    log().info("nn");
    hudOff(world());
    setKinematic(eng::Ref<eng::GameObject>(gameObject()), true);
    GameManager& gm = GameManager::Instance();
    gm.b_IsTimeEnable = false;
    gm.gamewin = true;
    setGroupScale(controls, {0, 1, 2, 3, 4}, 0.0f);
    // The win also switches off object 8, which the loss in `controlsover` leaves as it is.
    setActive(controls, {5, 6, 7, 8}, false);
    invoke("wait", combat::kOutcomeDelay);
}

void playerwin::controlsover() {
    hudOff(world());
    GameManager& gm = GameManager::Instance();
    gm.b_IsTimeEnable = false;
    gm.gameover = true;
    setGroupScale(controls, {0, 1, 2, 3, 4}, 0.0f);
    setActive(controls, {5, 6, 7}, false);
    invoke("wait1", combat::kOutcomeDelay);
}

void playerwin::wait() {
    log().info(GameManager::Instance().gameover ? "True" : "False");
    levelEndGuard(world());
}

void playerwin::wait1() { levelFailGuard(world(), FailGuard::plain, FailDialog::levelOver); }

// Serves the first latch despite its number; `wait2` to `wait4` match theirs. Latch and pending
// flag are dropped together, so that the next kill can set the latch and have a new clear
// scheduled.
void playerwin::wait5() {
    GameManager::Instance().enemy1 = false;
    check1 = false;
}
void playerwin::wait2() {
    GameManager::Instance().enemy2 = false;
    check2 = false;
}
void playerwin::wait3() {
    GameManager::Instance().enemy3 = false;
    check3 = false;
}
void playerwin::wait4() {
    GameManager::Instance().enemy4 = false;
    check4 = false;
}

ENG_COMPONENT(playerwin, eng::Behaviour) {
    c.field("controls", &playerwin::controls);
    c.op("controlsoff", &playerwin::controlsoff);
    c.op("controlsover", &playerwin::controlsover);
    c.op("wait", &playerwin::wait);
    c.op("wait1", &playerwin::wait1);
    c.op("wait5", &playerwin::wait5);
    c.op("wait2", &playerwin::wait2);
    c.op("wait3", &playerwin::wait3);
    c.op("wait4", &playerwin::wait4);
}

}  // namespace game
