/*
 * Runs the shared shake with the cannon camera's slower rates, logging each shaken frame; its wait
 * ends the shot after 0.5 s.
 */
#include "game/vehicles/ship/cannaeffect.h"

#include "engine/core/Register.h"
#include "game/state/GameManager.h"
#include "game/vehicles/ship/CameraShake.h"

namespace game {

void cannaeffect::update() {
    if (GameManager::Instance().shootcheck) log().info("odfodkf");
    shakeFrame(*this, {6.0f, 2.0f, 0.5f});
}

void cannaeffect::wait() { clearShot(); }

ENG_COMPONENT(cannaeffect, eng::Behaviour) { c.op("wait", &cannaeffect::wait); }

}  // namespace game
