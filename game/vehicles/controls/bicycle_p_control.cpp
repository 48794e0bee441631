/*
 * Adds the rotation component once at start and copies the bike's speed into it every frame; with
 * no pedal or no bike controller, nothing is written.
 */
#include "game/vehicles/controls/bicycle_p_control.h"

#include "engine/core/Register.h"
#include "engine/packages/vehicles/BikeController.h"
#include "game/effects/LoopRotate_X.h"

namespace game {

void bicycle_p_control::start() {
    if (pedal) spin_ = pedal->addComponent<LoopRotate_X>();
}

void bicycle_p_control::update() {
    LoopRotate_X* spin = spin_.get();
    const auto* bike = getComponent<eng::BikeController>();
    if (spin && bike) spin->speed = bike->speed();
}

ENG_COMPONENT(bicycle_p_control, eng::Behaviour) { c.field("pedal", &bicycle_p_control::pedal); }

}  // namespace game
