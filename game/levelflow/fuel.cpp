/*
 * Lowers the shared `fuelamount` while the vehicle moves fast enough and ends the level when it is
 * used up. update takes the row for the current `carsno`, reads the speed from the matching
 * controller on this object and redraws the gauge. At zero it calls controlof, which stops play
 * and schedules wait to report the loss.
 */
#include "game/levelflow/fuel.h"

#include <array>

#include "engine/core/Register.h"
#include "engine/packages/vehicles/BikeController.h"
#include "engine/packages/vehicles/CarController.h"
#include "engine/ui/sprites/Sprite.h"
#include "game/levelflow/MissionHelpers.h"
#include "game/state/GameManager.h"

namespace game {

namespace {

enum class SpeedFrom { bike, car };

// Which package reports the speed of each vehicle index, and above which speed it drains.
struct Drain {
    int carsno;
    SpeedFrom from;
    float above;
};

constexpr std::array<Drain, 3> kDrains = {{
    {0, SpeedFrom::bike, 10.0f},
    {2, SpeedFrom::car, 7.0f},
    {3, SpeedFrom::car, 10.0f},
}};

const Drain* drainOf(int carsno) {
    for (const Drain& d : kDrains)
        if (d.carsno == carsno) return &d;
    return nullptr;  // on foot and other vehicles never drain
}

}  // namespace

void fuel::update() {
    GameManager& gm = GameManager::Instance();
    if (const Drain* d = drainOf(gm.carsno)) {
        const eng::WheeledVehicle* vehicle = nullptr;
        if (d->from == SpeedFrom::bike) vehicle = getComponent<eng::BikeController>();
        else vehicle = getComponent<eng::CarController>();
        // Per frame, not per second, as the gauge always has.
        if (vehicle && vehicle->speed() > d->above) {
            // `speed` is the drain factor, not the vehicle's speed. The default 0.005 takes 0.0001
            // per frame, so an amount of 1 lasts about 10,000 fast frames.
            gm.fuelamount -= speed * 0.02f;
            if (filling)
                if (auto* bar = filling->getComponent<eng::ClippedSprite>()) bar->clipRect = {0.0f, 0.0f, gm.fuelamount, 1.0f};
        }
    }
    // Outside the vehicle test, so an empty tank counts even when standing still; `fuelend` keeps
    // controlof from being called again on each frame.
    if (gm.fuelamount <= 0.0f && !gm.fuelend) controlof();
}

void fuel::controlof() {
    GameManager& gm = GameManager::Instance();
    setGroupScale(controls, {0, 1, 5, 6}, 0.0f);
    if (gm.i == 1) setGroupScale(controls, {2, 3}, 0.0f);
    else hideGroup(controls[4]);
    setActive(controls, {7, 8}, false);
    hudOff(world());
    // Stops TimeHandler::update, so the countdown cannot run out before wait is called.
    gm.b_IsTimeEnable = false;
    gm.gameover = true;
    gm.fuelend = true;
    invoke("wait", 0.25f);
}

// The plain guard is enough, because controlof has already set `gameover`.
void fuel::wait() { levelFailGuard(world(), FailGuard::plain); }

ENG_COMPONENT(fuel, eng::Behaviour) {
    c.field("controls", &fuel::controls);
    c.field("filling", &fuel::filling);
    c.field("speed", &fuel::speed);
    c.op("controlof", &fuel::controlof);
    c.op("wait", &fuel::wait);
}

}  // namespace game
