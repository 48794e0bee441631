/*
 * Ends a level in two steps: `off` stops the clock flag, pulls the camera in, clears the controls
 * and sets `gamewin` at once, then `wait` reports the win a quarter of a second later. Code that
 * reads `gamewin` can therefore see the win before the report goes out.
 */
#include "game/vehicles/controls/controloff.h"

#include "engine/core/Register.h"
#include "engine/packages/vehicles/CarCamera.h"
#include "game/levelflow/MissionHelpers.h"
#include "game/state/GameManager.h"
#include "game/vehicles/VehicleHelpers.h"

namespace game {

namespace {
constexpr float kCloseDistance = 4.5f;
constexpr float kReportAfter = 0.25f;
}  // namespace

void controloff::off() {
    GameManager& gm = GameManager::Instance();
    gm.b_IsTimeEnable = false;
    if (eng::GameObject* c = controls.at(5))
        if (auto* follow = c->getComponent<eng::CarCamera>()) follow->distance = kCloseDistance;
    setGroupScale(controls, {0, 1, 2, 3}, 0.0f);
    setActive(controls, {4, 6}, false);
    hudOff(world());
    gm.gamewin = true;
    invoke("wait", kReportAfter);
}

void controloff::wait() { reportWin(world()); }

ENG_COMPONENT(controloff, eng::Behaviour) {
    c.field("controls", &controloff::controls);
    c.op("off", &controloff::off);
    c.op("wait", &controloff::wait);
}

}  // namespace game
