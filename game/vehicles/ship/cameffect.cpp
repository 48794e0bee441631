/*
 * Runs the shared shake with the ship camera's rates; its wait ends the shot after 0.25 s.
 */
#include "game/vehicles/ship/cameffect.h"

#include "engine/core/Register.h"
#include "game/vehicles/ship/CameraShake.h"

namespace game {

void cameffect::update() { shakeFrame(*this, {30.0f, 20.0f, 0.25f}); }

void cameffect::wait() { clearShot(); }

ENG_COMPONENT(cameffect, eng::Behaviour) { c.op("wait", &cameffect::wait); }

}  // namespace game
